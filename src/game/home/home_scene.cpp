/*
 * Starts the home scene, opening the tab that fits the mode just played and offering the daily
 * reward a little later. While the scene runs, it keeps the thumbnails near the visible part of
 * the home list loaded and lets go of the others. `thumbnails` holds the current load, and the two
 * remembered values keep a new one from starting until the view has really changed.
 */
#include "game/home/home_scene.h"

#include "base/helpers/yielder.h"
#include "game/data/home_input_transporter.h"
#include "game/data/saves/levels/picture_mode_save_data.h"
#include "game/home/dailyreward/daily_reward_popup.h"
#include "game/home/levels/home_panel.h"
#include "game/home/tabs/bottom_tabs.h"
#include "game/shell/ads/ads_manager.h"

namespace Mosaiq {

using Engine::Routine;
using Zeltor::Base::Helper::Yielder::WaitForMiliseconds;

namespace {

// Modes other than challenge and picture lead to the home tab.
BottomTab TabAfter(ModePlay mode) {
    if (mode == ModePlay::Challenge) return kChallengeTab;
    return mode == ModePlay::Picture ? kPictureTab : kHomeTab;
}

// Added to each load, so the current picture's two maps stay loaded wherever the list is scrolled.
std::vector<std::string> WithThePicture(std::vector<std::string> paths) {
    const PictureItemConfigData& picture = Saved<PictureModeSaveData>().CurPicture()->Config();
    paths.insert(paths.end(), {picture.whiteMapPath, picture.colorMapPath});
    return paths;
}

}  // namespace

Routine HomeSceneInitializable::IInitialize() {
    thumbnails = Engine::Assets::LoadSpritesAsync(WithThePicture(HomePanel::Thumbnails()));
    AdsManager::Instance()->ForceShowBanner();
    co_await WaitForMiliseconds(50);
    OpenBottomTab(TabAfter(HomeInputTransporter::Current().PreModePlay));
    co_await WaitForMiliseconds(50);
    // Started on its own and not awaited, so initialization doesn't last the extra second that it
    // waits.
    StartRoutine(CheckShowDailyReward());
}

Routine HomeSceneInitializable::Release() {
    co_return;
}

void HomeSceneInitializable::OnLateFrame() {
    // One load at a time, so that none that is left behind adds its pictures after the others are freed.
    PanelHUD* panels = PanelHUD::Instance();
    if (!thumbnails || !thumbnails->IsDone() || !panels || !panels->ContainsFrame<HomePanel>()) return;
    const HomePanel& panel = *panels->GetFrame<HomePanel>();
    // The reach changes only with what is in sight, which is cheap to ask.
    const HomePanel::InSight inSight = panel.CellsInSight();
    if (inSight == lastInSight) return;
    lastInSight = inSight;
    std::vector<std::string> inReach = panel.ThumbnailsInReach();
    // Cells can move without changing the set of thumbnails, and an empty set would drop all of
    // them, so neither starts a load.
    if (inReach.empty() || inReach == thumbnailsInReach) return;
    thumbnailsInReach = std::move(inReach);
    // The new load replaces the old handle before the unloading, so pictures that only the old one
    // held can be freed.
    thumbnails = Engine::Assets::LoadSpritesAsync(WithThePicture(thumbnailsInReach));
    Engine::Assets::UnloadUnused(HomePanel::Thumbnails());
}

void HomeSceneInitializable::OnDestroy() {
    // The thumbnails make room for the map that comes next.
    thumbnails = nullptr;
    Engine::Assets::UnloadUnused();
}

Routine HomeSceneInitializable::CheckShowDailyReward() {
    co_await WaitForMiliseconds(1000);
    auto& rewards = Saved<DailyRewardFeatureSaveData>();
    // The day has to be brought up to date first, or the question would be answered for an earlier
    // one.
    rewards.CheckNextDay(true);
    if (rewards.CanClaimToDay()) ShowPopup<DailyRewardPopup>();
}

}  // namespace Mosaiq
