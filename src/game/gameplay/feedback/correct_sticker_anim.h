#pragma once

#include "base/tweens/transitions.h"
#include "base/tweens/tween_animation.h"

namespace Mosaiq {

/// The bounce of a sticker that has just been stuck.
class CorrectStickerAnim : public Engine::Component {
public:
    Engine::Ref<Zeltor::Base::TweenAnimation> correctStickerAnim;
    Engine::Ref<Zeltor::Base::TweenPunchScale> punchScale;

    void Init() const { correctStickerAnim->Initialize(); }

    void Play(Engine::Transform& target, Engine::Action onComplete) const {
        punchScale->target = target;
        correctStickerAnim->Play(std::move(onComplete), true);
    }
};

void BuildCorrectStickerAnim(Engine::SceneObject& root);

}  // namespace Mosaiq
