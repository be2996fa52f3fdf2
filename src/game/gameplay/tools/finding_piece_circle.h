#pragma once

#include "engine/effects/particle_system.h"
#include "engine/scene/transform.h"

namespace Mosaiq {

/// The ring of sparkles that the glass puts around a slot.
class FindingPieceCircle : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> fx;
    /// Sets the sparkles off against a coloured picture.
    Engine::Ref<Engine::SceneObject> halo;

    /// Moves beside the target, and so follows it when the picture moves.
    void Setup(int id, const Engine::Transform& target, float width, float height);
    void Play();
    /// The sparkles end whatever the id.
    void Stop(int id);
    bool IsPlaying() const { return isPlaying; }
    /// Whether its ring shows around the slot with this id.
    bool IsMarking(int id) const;
    /// As far as the ring and its sparkles reach.
    const Engine::RectTransform& Ring() const;

private:
    bool isPlaying = false;
    int targetId = 0;
};

FindingPieceCircle& BuildFindingCircle(Engine::SceneObject& parent);

}  // namespace Mosaiq
