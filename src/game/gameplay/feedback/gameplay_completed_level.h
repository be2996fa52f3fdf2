#pragma once

#include "engine/effects/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

namespace Mosaiq {

/// Sweeps the pale cover off a finished picture, behind a line of stars.
class GameplayCompletedLevel : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> paintingBeginPos;
    Engine::Ref<Engine::Transform> paintingEndPos;
    Engine::Ref<Engine::ParticleSystem> lightStarFx;

    /// World positions.
    void Assign(Engine::Vec2 beginPos, Engine::Vec2 endPos) const;
    void PlayNormal(Engine::Image& coverImage, float totalTime, Engine::Delegate<> onComplete);
    void PlayPreview(Engine::Image& coverImage) const { coverImage.fillAmount = 0; }
};

GameplayCompletedLevel& BuildCompletionSweep(Engine::SceneObject& parent);

}  // namespace Mosaiq
