/*
 * Brings the game from its start to the scene a test needs, by tapping through the dialogs and
 * waiting on the game's own state.
 */
#include "play/game_test.h"

#include "drive/lessons.h"
#include "game/data/saves/player/ingame_save_data.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/items/item_displayers.h"
#include "game/shell/scenes/scene_loader.h"

namespace Testing {

using namespace Mosaiq;

void GameTest::FirstLaunch() {
    game.Start();
    Tap("Accept");
    WaitForScene(kGameplayScene);
}

void GameTest::StartAtHome(const std::function<void()>& prepare) {
    game.Start();
    WaitUntil([] { return LocalSaveLoadManager::Get<IngameSaveData>() != nullptr; }, "the saves");
    // The saves exist once loading is done, but home is not built until Accept is tapped. Changes
    // belong in between, and prepare comes last so that it can undo what is skipped here.
    Drive::SkipLessonsAndReward();
    if (prepare) prepare();
    LocalSaveLoadManager::Instance().SaveData();

    Tap("Accept");
    WaitForScene(kHomeScene);
    WaitUntil([] { return AdsManager::Instance()->IsRewardVideoReady(); }, "a rewarded ad");
}

void GameTest::RestartToHome(Engine::TimeSpan away) {
    Restart(away);
    WaitForScene(kHomeScene);
}

void GameTest::WaitForScene(int sceneIndex) {
    const auto hasArrived = [sceneIndex] {
        // Both are needed, since a scene may already be current while the switch to it is still
        // running.
        return !SceneLoader::Instance()->IsSwitching() && SceneLoader::Instance()->CurrentScene() == sceneIndex;
    };
    WaitUntil(hasArrived, "scene " + std::to_string(sceneIndex));
}

void GameTest::WatchAd() {
    Tap("Collect");
    WaitUntilGone("Ad placeholder");
    // Gives the game a few frames to act on the ad's result.
    game.Step(3);
}

void GameTest::Give(int itemId, std::int64_t amount) {
    Inventory::ItemData(itemId, amount).Claim("test");
    SaveInventory();
    AnnounceInventoryChange();
}

}  // namespace Testing
