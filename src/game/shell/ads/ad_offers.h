#pragma once

#include <string>

#include "engine/core/delegate.h"

// The two ways in which screens show ads. Make the callbacks from `Engine::Delegate<>{this, ...}`.
namespace Mosaiq {

/// What the player is told when a rewarded ad fails or is closed early.
enum class OnAdFailure { ShowNotice, SayNothing };

/// Shows a rewarded ad and calls `onRewarded` when it has been earned. With no ad ready a notice says so.
void OfferRewardedAd(const std::string& placement, Engine::Action onRewarded,
                     OnAdFailure onFailure = OnAdFailure::ShowNotice);

/// Shows an interstitial when one is ready, and calls `next` once in any case: at once when none is.
void ShowInterstitialThen(const std::string& placement, const Engine::Action& next);

}  // namespace Mosaiq
