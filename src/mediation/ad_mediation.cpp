/*
 * Passes each call on to the handler that CurrentHandler gives at that moment. No handler is
 * remembered here, so calls that belong together, such as showing and hiding a banner, reach the
 * same one only while the current handler stays the same.
 */
#include "mediation/ad_mediation.h"

#include <utility>

#include "mediation/executor/ads_event_executor.h"

namespace Zeltor::Mediation {

void AdMediation::Init() {
    // Comes first, so that the executor is set up before any code of the handler's Init runs.
    AdsEventExecutor::Initialize();
    CurrentHandler().Init();
}

void AdMediation::ShowTestSuite() {
    CurrentHandler().ShowTestSuite();
}

bool AdMediation::IsRewardVideoAvailable() {
    return CurrentHandler().IsRewardVideoAvailable();
}

// Doesn't ask IsRewardVideoAvailable first. The callbacks are moved into the handler, which alone
// decides when to call them.
void AdMediation::ShowRewardVideo(AdCallback onCompleted, AdCallback onFailed) {
    CurrentHandler().ShowRewardVideo(std::move(onCompleted), std::move(onFailed));
}

void AdMediation::LoadRewardVideo() {
    CurrentHandler().LoadRewardVideo();
}

bool AdMediation::IsInterstitialAvailable() {
    return CurrentHandler().IsInterstitialAvailable();
}

void AdMediation::ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) {
    CurrentHandler().ShowInterstitial(std::move(onCompleted), std::move(onFailed));
}

void AdMediation::LoadInterstitial() {
    CurrentHandler().LoadInterstitial();
}

// Passes no position or size, so the handler has to choose them; the overload below passes the
// caller's.
void AdMediation::ShowBanner(AdCallback onCompleted, AdCallback onFailed) {
    CurrentHandler().ShowBanner(std::move(onCompleted), std::move(onFailed));
}

void AdMediation::ShowBanner(BannerPosition position, bool isAdaptive, BannerSize size, int width, int height,
                             AdCallback onCompleted, AdCallback onFailed) {
    CurrentHandler().ShowBanner(position, isAdaptive, size, width, height, std::move(onCompleted), std::move(onFailed));
}

void AdMediation::DestroyBanner() {
    CurrentHandler().DestroyBanner();
}

void AdMediation::HideBanner() {
    CurrentHandler().HideBanner();
}

void AdMediation::DisplayBanner() {
    CurrentHandler().DisplayBanner();
}

}  // namespace Zeltor::Mediation
