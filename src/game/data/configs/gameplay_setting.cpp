/*
 * Fills the gameplay tuning from one JSON document and looks up the coffee break delays in it.
 * Reading rejects an empty delay list, and the lookup relies on that.
 */
#include "game/data/configs/gameplay_setting.h"

#include <algorithm>

#include "game/data/json/json_reader.h"

namespace Mosaiq::Gameplay::Scripts {

void GameplaySetting::Read(const Engine::Json& document) {
    const JsonReader in(document);
    in.Read("totalWaitingPieceSpawn", totalWaitingPieceSpawn);
    in.Read("distanceVerified", distanceVerified);
    in.Read("minZoomMapValue", minZoomMapValue);
    in.Read("maxZoomMapValue", maxZoomMapValue);
    in.Read("defaultZoomMapValue", defaultZoomMapValue);
    in.Read("SpeedScaleValue", SpeedScaleValue);
    in.Read("navigatorTime", navigatorTime);
    in.Read("maxStar", maxStar);
    in.Read("scaleRange", scaleRange);
    in.Read("totalHint", totalHint);
    in.Read("delayTimeHint", delayTimeHint);
    in.Read("delayTimeHintClickBinocular2", delayTimeHintClickBinocular2);
    in.Read("balloonVelocity", balloonVelocity);
    in.Read("spawnBalloonRate", spawnBalloonRate);
    in.Read("CoffeeTimeRewards", CoffeeTimeRewards);

    const auto range = in.Get<std::vector<float>>("pieceCompletedToSpawnBalloonRange");
    // This comes before the indexing below, which would run past the end of a shorter list.
    if (range.size() != 2) in.Reject("pieceCompletedToSpawnBalloonRange", "must hold two numbers");
    pieceCompletedToSpawnBalloonRange = {range[0], range[1]};

    in.Read("delayShowCoffeeTimePerTimes", delayShowCoffeeTimePerTimes);
    if (delayShowCoffeeTimePerTimes.empty()) in.Reject("delayShowCoffeeTimePerTimes", "is empty");
}

// Clamps `times` into the list. With three delays `last` is 2, so -1 gives entry 0, 1 gives entry
// 1 and 7 gives entry 2. On an object that was never read the list is empty, the index becomes 0
// and `at` throws.
float GameplaySetting::GetDelayShowCoffeeTimePerTimes(int times) const {
    const int last = static_cast<int>(delayShowCoffeeTimePerTimes.size()) - 1;
    return delayShowCoffeeTimePerTimes.at(std::max(0, std::min(times, last)));
}

}  // namespace Mosaiq::Gameplay::Scripts
