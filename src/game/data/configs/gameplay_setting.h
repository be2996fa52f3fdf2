#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/math.h"
#include "game/data/items/items.h"

namespace Mosaiq::Gameplay::Scripts {

/// How the board, the tools and the side features are tuned. Times are in seconds.
struct GameplaySetting : Engine::DataAsset {
    /// The pieces in the tray at once.
    int totalWaitingPieceSpawn = 1;
    /// How far from its slot a drop is accepted, at zoom 3.
    float distanceVerified = 2;

    // A map may have zooms of its own.
    float minZoomMapValue = 0;
    float maxZoomMapValue = 0;
    float defaultZoomMapValue = 1.2F;
    float SpeedScaleValue = 1;

    /// How long the compass points.
    float navigatorTime = 15;
    int maxStar = 0;
    float scaleRange = 0;

    /// The guided drags of the first game.
    int totalHint = 0;
    float delayTimeHint = 0;
    float delayTimeHintClickBinocular2 = 0;

    float balloonVelocity = 0;
    Engine::Vec2 pieceCompletedToSpawnBalloonRange;
    float spawnBalloonRate = 0;

    std::vector<float> delayShowCoffeeTimePerTimes;
    Inventory::ItemList CoffeeTimeRewards;

    void Read(const Engine::Json& document) override;
    /// The gap after this many breaks. The first and the last stand for all beyond them.
    float GetDelayShowCoffeeTimePerTimes(int times) const;
};

}  // namespace Mosaiq::Gameplay::Scripts
