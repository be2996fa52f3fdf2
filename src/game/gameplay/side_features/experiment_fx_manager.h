#pragma once

#include <vector>

#include "engine/core/global.h"
#include "engine/core/signal.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/data/configs/gameplay_setting.h"

namespace Mosaiq::Gameplay::Scripts {

/// A star that springs away from a sticker, and then flies to the gift.
class ExperienceStar : public Engine::Component {
public:
    static Engine::Signal<>& OnMovedToGift() { return Engine::Global<Events>().onMovedToGift; }

    /// World positions.
    void Init(Engine::Vec2 giftPos, Engine::Vec2 explorePos);
    void PlayAnim();
    void KillAnim() const;

private:
    struct Events {
        Engine::Signal<> onMovedToGift;
    };

    void Fly(Engine::Vec2 to, float degrees, float speed, void (ExperienceStar::*then)());
    void OnMoveToGift();
    void Arrive();

    Engine::Vec2 _giftPos{};
    Engine::Vec2 _explorePos{};
    Engine::Tween _tweenRotate;
    Engine::Tween _tweenMove;
};

/// The handful of stars that every sticker sends to the gift.
class ExperimentFxManager : public Engine::Component {
public:
    Engine::Ref<const GameplaySetting> _setting;
    Engine::Template expPb;
    Engine::Ref<Engine::Transform> objectHolder;
    Engine::Ref<Engine::Transform> giftArea;

    /// From this world position. Stars that are still on their way start again.
    void PlayAnim(Engine::Vec2 start) const;
    void StopAnim() const;

protected:
    void OnStart() override { InitFx(); }

private:
    void InitFx();

    std::vector<Engine::Ref<ExperienceStar>> myExps;
};

ExperimentFxManager& BuildStars(Engine::SceneObject& screen, const GameplaySetting& setting, Engine::Transform& gift);

}  // namespace Mosaiq::Gameplay::Scripts
