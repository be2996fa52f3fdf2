/*
 * Loads and shows a banner in one SDK call and tracks whether it is on the screen. SetConfig must
 * come before Show, since CallShow loads nothing without a size. The load report answers the
 * request, while the impression after the show call moves the state to SHOWING; only then can
 * HideBanner and DisplayBanner take effect. DestroyBanner returns the state to EMPTY for the next
 * load.
 */
#include "mediation/units/is_banner_ad.h"

#include "mediation/ad_mediation.h"
#include "mediation/iron_source_helper.h"

namespace Zeltor::Mediation {
namespace {

using namespace IronSourceHelper;
using Services::AdReport;

void LogScreenEvent(std::string_view event, const AdReport& report) {
    Engine::Log::Info("[AdMediation-ISBannerAd] I got {} With AdInfo {}", event, Convert(report).ToString());
}

}  // namespace

ISBannerAd::ISBannerAd() : BaseAd("ISBannerAd") {
    CallAddEvent();
}

void ISBannerAd::SetConfig(Services::BannerShape newSize, Services::BannerEdge newPosition) {
    size = newSize;
    position = newPosition;
}

void ISBannerAd::DestroyBanner() {
    if (curState == State::EMPTY) return;
    Sdk().DestroyBanner();
    curState = State::EMPTY;
}

void ISBannerAd::HideBanner() {
    if (curState != State::SHOWING) return;
    Sdk().HideBanner();
    curState = State::HIDING;
}

void ISBannerAd::DisplayBanner() {
    if (curState != State::HIDING) return;
    Sdk().DisplayBanner();
    curState = State::SHOWING;
}

void ISBannerAd::CallShow() {
    if (curState != State::EMPTY || !size) return;
    // Set before the load, so an impression reported during the call already counts as this
    // unit's.
    isCallingShow = true;
    Sdk().LoadBanner(*size, position);
}

void ISBannerAd::CallRequest() {
    // Reached through the base's Request after an answer or a failed load. A banner has no
    // separate load, so the chain ends here without a retry.
    Engine::Log::Info("ISBannerAd can't request");
}

void ISBannerAd::CallAddEvent() {
    BaseAd::CallAddEvent();
    auto& events = Sdk().banner;
    events.onLoaded.Add(this, &ISBannerAd::OnLoaded);
    events.onLoadFailed.Add(this, &ISBannerAd::OnLoadFailed);
    events.onClicked.Add(this, [this](const AdReport& ad) { LogEvent("BannerOnAdClickedEvent", Convert(ad)); });
    events.onScreenPresented.Add(this, std::bind_front(LogScreenEvent, "BannerOnAdScreenPresentedEvent"));
    events.onScreenDismissed.Add(this, std::bind_front(LogScreenEvent, "BannerOnAdScreenDismissedEvent"));
}

void ISBannerAd::OnLoaded(const AdReport& report) {
    const AdInfo info = Convert(report);
    // Answers only while a request is open; the event below is raised for each load.
    OnCompleted(true, placement, info);
    AdMediation::Events().onBannerCompletedEvent.Raise(placement, info);
    LogEvent("BannerOnAdLoadedEvent", info);
}

void ISBannerAd::OnLoadFailed(const std::string& error) {
    // Otherwise the impression of another format would set this unit to SHOWING.
    isCallingShow = false;
    OnAdLoadFailed(error);
    AdMediation::Events().onBannerFailedEvent.Raise(error);
    LogEvent("BannerOnAdLoadFailedEvent With Error " + error);
}

}  // namespace Zeltor::Mediation
