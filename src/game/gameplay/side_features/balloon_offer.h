#pragma once

#include "game/data/configs/gameplay_setting.h"
#include "game/gameplay/side_features/hot_air_balloon.h"

namespace Mosaiq::Gameplay::Scripts {

/// Chooses what the balloon carries and when it flies, and grants what it hands over.
class BalloonOffer : public Engine::Component {
public:
    static constexpr int kAmount = 2;

    Engine::Ref<HotAirBalloon> balloon;

    void Setup(const GameplaySetting& setting);
    /// Counts an accepted piece, and may start a flight.
    void PlayBalloon();

private:
    static void GetClickBalloon(int itemId, int amount);

    Engine::Ref<const GameplaySetting> _setting;
    int countStickerToSpawnBalloon = 0;
};

BalloonOffer& BuildBalloon(Engine::SceneObject& parent);

}  // namespace Mosaiq::Gameplay::Scripts
