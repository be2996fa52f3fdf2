/*
 * Draws a level's record on a card. Draw sets what every level has and switches off all the ways
 * to open a lock, after which a caller with a locked level adds the right one through DrawUnlock.
 * That order matters, because Draw would hide what DrawUnlock has shown.
 */
#include "game/home/levels/level_card.h"

#include <fmt/format.h>

namespace Mosaiq {

void LevelCard::Draw(const LevelRecord& level) const {
    const LevelConfigData& config = level.Config();
    // Only a level that is both locked and marked invisible loses its whole view.
    goView->SetActive(!level.IsLocked() || !config.IsInvisible());
    imgMap->sprite = Engine::Assets::LoadSprite(ThumbnailOf(level));
    txtName->text = config.MapName;

    goCompletedLabel->SetActive(level.State() == LevelState::Completed);
    goCollected->SetActive(level.IsPlayable());
    txtCollected->text =
        fmt::format("<color=green>{}</color>/{}", level.CollectedStickerNumber(), config.GetMaxStickerNumber);
    imgMapDisable->SetObjectActive(level.IsLocked());
    goLocked->SetActive(level.IsLocked());
    // A recycled cell may still show the lock of the level it held before.
    for (const auto& unlock : {btnAdsUnlock, btnBuyUnlock, goStickerProgress}) unlock->SetActive(false);
}

void LevelCard::DrawUnlock(const UnlockableLevelRecord& level) const {
    const UnlockableLevelConfigData& config = level.Config();
    // Any other unlock type leaves the card with neither button.
    if (config.UnlockType == UnlockType::Ads) {
        btnAdsUnlock->SetActive(true);
        txtNumberAds->text = fmt::format("{}/{}", level.AdsNumber(), config.AdsNumber);
    } else if (config.UnlockType == UnlockType::Buy) {
        btnBuyUnlock->SetActive(true);
        priceDisplayer->SetModel(config.UnlockPrice).Show();
    }
}

void LevelCard::DrawUnlock(const StampLevelRecord& level) const {
    goStickerProgress->SetActive(level.Config().IsReleased());
    txtStickerProgress->text = StickerProgressOf(level);
}

const std::string& ThumbnailOf(const LevelRecord& level) {
    // The path changes once the level is completed, so a picture loaded before that is no longer
    // the one the card asks for.
    return level.State() == LevelState::Completed ? level.Config().mapImagePath : level.Config().whiteMapImagePath;
}

std::string StickerProgressOf(const StampLevelRecord& level) {
    return fmt::format("{}/{}", level.Config().CollectedAlbumStickerNumber(), level.Config().NeedStickers.size());
}

}  // namespace Mosaiq
