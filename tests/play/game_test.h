#pragma once

#include <functional>
#include <string>

#include "game/data/items/items.h"
#include "game/data/saves/save_module.h"
#include "play/play_test.h"
#include "standins/ads/local_mediation.h"
#include "support/stand_in.h"

namespace Testing {

/// The ways through start-up that most tests begin with.
class GameTest : public PlayTest {
protected:
    /// As a new player: through the loading bar and the consent dialog, into level 1.
    void FirstLaunch();
    /// As a player who has had every lesson and today's daily reward, with ads ready. `prepare` may change the saves
    /// before the home scene is built; what it changes is stored.
    void StartAtHome(const std::function<void()>& prepare = {});
    /// Quits, lets this much time pass, and comes back to the home scene.
    void RestartToHome(Engine::TimeSpan away = {});

    /// Until this scene is on show and takes input.
    void WaitForScene(int sceneIndex);
    /// Watches the rewarded ad that is up, or is about to be, and collects.
    void WatchAd();
    static StandIns::LocalMediation& Ads() { return StandIn<Services::MediationSdk, StandIns::LocalMediation>(); }

    static std::int64_t Medals() { return Mosaiq::OwnedAmount(Mosaiq::ItemInventoryConstantID::MEDAL_ID); }
    static std::int64_t Glasses() { return Mosaiq::OwnedAmount(Mosaiq::ItemInventoryConstantID::GLASS_ID); }
    static std::int64_t Compasses() { return Mosaiq::OwnedAmount(Mosaiq::ItemInventoryConstantID::COMPASS_ID); }
    /// Adds to the inventory, and saves it.
    static void Give(int itemId, std::int64_t amount);
};

}  // namespace Testing
