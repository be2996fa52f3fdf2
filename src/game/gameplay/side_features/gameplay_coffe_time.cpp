/*
 * Runs an ad break from the check that it is due to the answer its caller gets. Show either
 * refuses through `failed` or keeps both delegates and opens the popup, whose answer leads to an
 * interstitial or a claimed gift. Hide ends the break before a kept delegate is called. The count
 * and the clock set the next gap: Hide moves both on, and a claimed rewarded video resets them.
 */
#include "game/gameplay/side_features/gameplay_coffe_time.h"

#include "base/helpers/random_helper.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/data/items/items.h"
#include "game/data/saves/player/ingame_save_data.h"
#include "game/gameplay/side_features/ads_break_popup.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/rewards/claimed_rewards_popup.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "game/shell/sound/mq_vibration.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

constexpr float kIconSeconds = 0.25F;
/// Both the grant's source and its cart.
constexpr auto kRewardTag = "coffee_time_rewards";

}  // namespace

void GameplayCoffeTime::OnStart() {
    coverImg->SetObjectActive(false);
    iconImg->Transform().SetLocalScale(0);
}

void GameplayCoffeTime::OnEnable() {
    AdsManager::Instance()->OnClaimedRewardVideo.Add(this, &GameplayCoffeTime::ResetCount);
}

void GameplayCoffeTime::OnDisable() {
    if (AdsManager::Initialized()) AdsManager::Instance()->OnClaimedRewardVideo.RemoveAllOf(this);
}

void GameplayCoffeTime::Setup(const GameplaySetting& setting) {
    gameplaySetting = setting;
    ResetCount();
}

void GameplayCoffeTime::ResetCount() {
    showTimes = 0;
    lasttimeShowed = Engine::Time::UtcNow();
}

// If the setting gives 180 seconds for count 0 and 240 for count 1, the first break is due 180
// seconds after Setup and the next 240 seconds after the first has ended.
bool GameplayCoffeTime::OnCheck() const {
    return gameplaySetting && (Engine::Time::UtcNow() - lasttimeShowed).TotalSeconds() >=
                                  gameplaySetting->GetDelayShowCoffeeTimePerTimes(showTimes);
}

void GameplayCoffeTime::Show(Engine::Delegate<> showed, Engine::Delegate<> failed) {
    if (Saved<IngameSaveData>().HasTutorial()) {
        // The wait starts over, so a break can't come the moment the tutorial is done.
        lasttimeShowed = Engine::Time::UtcNow();
        return failed();
    }
    // Refused before the delegates are stored, so the break that is running keeps its own.
    if (isShowing || !OnCheck()) return failed();

    isShowing = true;
    onShowed = std::move(showed);
    onFailed = std::move(failed);
    // The last break's shrinking may still be under way, and its completion would switch the cover
    // off under this one.
    _tweenScale.Kill();
    coverImg->SetObjectActive(true);
    iconImg->Transform().SetLocalScale(0);
    _tweenScale = Engine::ScaleTo(iconImg->Transform(), 1.0F, kIconSeconds);
    MQSoundManager::Instance()->PlayUnlock();
    MQVibration::PlayUnlock();
    ShowPopup();
}

void GameplayCoffeTime::ShowPopup() {
    const Inventory::ItemPtr reward =
        Zeltor::Base::Helper::RandomHelper::RandomInCollection(gameplaySetting->CoffeeTimeRewards);
    const auto popup = Mosaiq::ShowPopup<AdsBreakPopup>();
    popup->SetReward(reward);
    popup->OnClaimReward = {this, &GameplayCoffeTime::OnDeclined};
    // The reward is captured by value, because the answer comes after this method has returned.
    popup->OnClaimX2Reward = {this, [this, reward] { OnWatched(reward); }};
}

void GameplayCoffeTime::OnDeclined() {
    AdsManager& ads = *AdsManager::Instance();
    if (!ads.IsInterstitialReady()) {
        // Even with no ad to show, the break is counted and the wait restarts.
        Hide();
        return onFailed();
    }
    // Both of the interstitial's callbacks end here. The cover stays up until then, so the next
    // gap runs from the end of the ad.
    const auto end = [this] {
        Hide();
        onShowed();
    };
    ads.ShowInterstitial("Ads CoffeTime", Engine::Delegate<>{this, end}, Engine::Delegate<>{this, end});
}

void GameplayCoffeTime::OnWatched(const Inventory::ItemPtr& reward) {
    Hide();
    const Inventory::ItemList claimed = ClaimThroughCart(kRewardTag, [&] { reward->Claim(kRewardTag, {kRewardTag}); });
    SaveInventory();
    Mosaiq::ShowPopup<ClaimedRewardsPopup>()->SetItems(claimed, kRewardTag);
    AnnounceInventoryChange();
    onShowed();
}

void GameplayCoffeTime::Hide() {
    _tweenScale.Kill();
    _tweenScale =
        Engine::ScaleTo(iconImg->Transform(), 0.0F, kIconSeconds).Ease(Engine::Ease::InBack).OnComplete(this, [this] {
            coverImg->SetObjectActive(false);
        });
    ++showTimes;
    lasttimeShowed = Engine::Time::UtcNow();
    // Cleared at once, while the cover stays on until the icon has shrunk away.
    isShowing = false;
}

}  // namespace Mosaiq::Gameplay::Scripts
