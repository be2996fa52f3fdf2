/*
 * Keeps an interstitial loaded and turns the SDK's reports into answers and facade events. Request
 * starts a delay task on the executor, and OnDelayOver asks the SDK to load once it fires, so the
 * executor must be running. A ready report resets the failure count, while a failed load raises it
 * and requests again. Finished shows also lead to the next request, and the requesting flag keeps
 * overlapping calls down to one load.
 */
#include "mediation/units/is_interstitial_ad.h"

#include <array>

#include "engine/app/app.h"
#include "mediation/ad_mediation.h"
#include "mediation/executor/ads_event_executor.h"
#include "mediation/iron_source_helper.h"

namespace Zeltor::Mediation {
namespace {

using namespace IronSourceHelper;
using Services::AdReport;

constexpr std::array<float, 12> kRetryTimes{0.1F, 1, 2, 5, 10, 20, 32, 64, 64, 128, 128, 256};

}  // namespace

ISInterstitialAd::ISInterstitialAd() : BaseAd("ISInterstitialAd") {
    CallAddEvent();
}

float ISInterstitialAd::GetRetryTime(int retry) {
    // Retry 0 waits 0.1 s and retry 3 waits 5 s; 12 or more, like a negative number, takes the
    // last entry, 256 s.
    return retry >= 0 && retry < std::ssize(kRetryTimes) ? kRetryTimes[retry] : kRetryTimes.back();
}

bool ISInterstitialAd::IsAvailable() {
    if (Sdk().IsInterstitialReady()) return true;
    // Even a plain query thus starts a load, but repeated ones add no second, as Request returns
    // while one is under way.
    Request();
    return false;
}

void ISInterstitialAd::Request() {
    if (requesting) return;
    // Tested before the flag is set, so a request refused offline does not block a later call.
    if (!Engine::App::IsOnline()) return Engine::Log::Info("Request failed: No internet available.");

    requesting = true;
    const float delay = GetRetryTime(retryCounting);
    Engine::Log::Info("ISInterstitialAd Request: delay={}s, retry={}", delay, retryCounting);
    // A report that nobody asked for may have ended the last request while its delay was still running.
    AdsEventExecutor::Remove(delayRequestTask);
    delayRequestTask = std::make_shared<DelayTask>(delay, Engine::Delegate<>{this, &ISInterstitialAd::OnDelayOver});
    delayRequestTask->Start();
    AdsEventExecutor::AddTask(delayRequestTask);
}

void ISInterstitialAd::OnDelayOver() {
    // The executor keeps its own hold on the task while it fires, so removing it here does not
    // destroy the running action.
    AdsEventExecutor::Remove(delayRequestTask);
    CallRequest();
}

void ISInterstitialAd::CallShow() {
    if (!IsAvailable()) return;
    isCallingShow = true;
    Sdk().ShowInterstitial();
}

void ISInterstitialAd::CallRequest() {
    Sdk().LoadInterstitial();
}

void ISInterstitialAd::CallAddEvent() {
    BaseAd::CallAddEvent();
    auto& events = Sdk().interstitial;
    events.onReady.Add(this, &ISInterstitialAd::OnReady);
    events.onLoadFailed.Add(this, &ISInterstitialAd::OnLoadFailed);
    events.onOpened.Add(this, &ISInterstitialAd::OnOpened);
    events.onClicked.Add(this, &ISInterstitialAd::OnClicked);
    events.onShowSucceeded.Add(this, &ISInterstitialAd::OnShowSucceeded);
    events.onShowFailed.Add(this, &ISInterstitialAd::OnShowFailed);
    events.onClosed.Add(this, &ISInterstitialAd::OnClosed);
}

void ISInterstitialAd::OnReady(const AdReport& report) {
    const AdInfo info = Convert(report);
    // Cleared before the listeners hear of it, so their calls already see the load as finished.
    requesting = false;
    retryCounting = 0;
    OnAdLoadSuccess(info);
    AdMediation::Events().onInterstitialLoadedEvent.Raise(info);
    LogEvent("InterstitialOnAdReadyEvent", info);
}

void ISInterstitialAd::OnLoadFailed(const std::string& error) {
    requesting = false;
    // Flag and count change before OnAdLoadFailed, which requests again: with the flag still set
    // Request would return at once, and the delay is read from the new count. After a success, the
    // first failure gives retry 1 and 1 s, the second 2 s.
    ++retryCounting;
    AdMediation::Events().onInterstitialLoadFailed.Raise(error);
    OnAdLoadFailed(error);
    LogEvent("InterstitialOnAdLoadFailed With Error " + error);
}

void ISInterstitialAd::OnOpened(const AdReport& report) {
    const AdInfo info = Convert(report);
    OnAdShowed(info);
    AdMediation::Events().onInterstitialDisplayedEvent.Raise(info);
    LogEvent("InterstitialOnAdOpenedEvent", info);
}

void ISInterstitialAd::OnClicked(const AdReport& report) {
    const AdInfo info = Convert(report);
    LogEvent("InterstitialOnAdClickedEvent", info);
    AdMediation::Events().onInterstitiaClicked.Raise(info);
}

void ISInterstitialAd::OnShowSucceeded(const AdReport& report) {
    const AdInfo info = Convert(report);
    // Taken out first, since the callback in OnCompleted may start another show, whose impression
    // would overwrite it.
    const std::string shownAt = std::exchange(placement, {});
    OnCompleted(true, shownAt, info);
    AdMediation::Events().onInterstitialCompletedEvent.Raise(shownAt, info);
    LogEvent("InterstitialOnAdShowSucceededEvent", info);
}

void ISInterstitialAd::OnShowFailed(const std::string& error, const AdReport& report) {
    const AdInfo info = Convert(report);
    OnAdShowFailed(error, info);
    AdMediation::Events().onInterstitialFailedEvent.Raise(error, info);
    LogEvent(fmt::format("InterstitialOnAdShowFailedEvent With Error {} And AdInfo {}", error, info.ToString()));
}

void ISInterstitialAd::OnClosed(const AdReport& report) {
    const AdInfo info = Convert(report);
    LogEvent("InterstitialOnAdClosedEvent", info);
    // An ad that closes without having reported its show must not leave the caller waiting.
    if (HasOpenRequest()) OnCompleted(false, placement, info);
    AdMediation::Events().onInterstitialClosedEvent.Raise(info);
    // Does nothing while the request made when the show was answered is still under way.
    Request();
}

}  // namespace Zeltor::Mediation
