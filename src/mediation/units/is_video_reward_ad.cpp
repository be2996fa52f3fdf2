/*
 * Links the SDK's rewarded video events to the BaseAd state and to the AdMediation events. The
 * constructor subscribes the handlers and CallShow starts a show. A reward only sets getRewarded
 * and placement; the close then queues HandleClose, which reads both and reports completion or
 * failure. One show's values must not leak into the next, so getRewarded is cleared at the show,
 * at the opening and at the verdict.
 */
#include "mediation/units/is_video_reward_ad.h"

#include <utility>

#include "mediation/ad_mediation.h"
#include "mediation/executor/ads_event_executor.h"
#include "mediation/iron_source_helper.h"

namespace Zeltor::Mediation {

using namespace IronSourceHelper;
using Services::AdReport;

ISVideoRewardAd::ISVideoRewardAd() : BaseAd("ISVideoRewardAd") {
    CallAddEvent();
}

bool ISVideoRewardAd::IsAvailable() {
    return Sdk().IsRewardedVideoAvailable();
}

// Without an available ad it returns with nothing changed and no event raised.
void ISVideoRewardAd::CallShow() {
    if (!IsAvailable()) return;
    // A reward that came too late for the last ad must not pay for this one.
    getRewarded = false;
    isCallingShow = true;
    Sdk().ShowRewardedVideo();
}

void ISVideoRewardAd::CallRequest() {
    Engine::Log::Info("ISVideoRewardAd is auto request ad");
}

void ISVideoRewardAd::CallAddEvent() {
    BaseAd::CallAddEvent();
    auto& events = Sdk().rewarded;
    events.onAvailable.Add(this, &ISVideoRewardAd::OnAvailable);
    events.onUnavailable.Add(this, &ISVideoRewardAd::OnUnavailable);
    events.onOpened.Add(this, &ISVideoRewardAd::OnOpened);
    events.onRewarded.Add(this, &ISVideoRewardAd::OnRewarded);
    events.onClicked.Add(this, &ISVideoRewardAd::OnClicked);
    events.onShowFailed.Add(this, &ISVideoRewardAd::OnShowFailed);
    events.onClosed.Add(this, &ISVideoRewardAd::OnClosed);
}

void ISVideoRewardAd::OnAvailable(const AdReport& report) {
    const AdInfo info = Convert(report);
    OnAdLoadSuccess(info);
    AdMediation::Events().onVideoRewardLoadedEvent.Raise(info);
    LogEvent("ReardedVideoOnAdAvailable", info);
}

void ISVideoRewardAd::OnUnavailable() {
    Request();
    LogEvent("ReardedVideoOnAdUnavailable");
}

void ISVideoRewardAd::OnOpened(const AdReport& report) {
    const AdInfo info = Convert(report);
    // Cleared a second time, for a late reward that arrives between CallShow and the opening.
    getRewarded = false;
    OnAdShowed(info);
    AdMediation::Events().onVideoRewardDisplayedEvent.Raise(info);
}

void ISVideoRewardAd::OnRewarded(const std::string& placementName, const AdReport& report) {
    placement = placementName;
    getRewarded = true;
    LogEvent(fmt::format("ReardedVideoOnAdRewardedEvent With Placement{}And AdInfo {}", placementName,
                         Convert(report).ToString()));
}

void ISVideoRewardAd::OnClicked(const std::string& placementName, const AdReport& report) {
    const AdInfo info = Convert(report);
    LogEvent(fmt::format("ReardedVideoOnAdClickedEvent With Placement{}And AdInfo {}", placementName, info.ToString()));
    AdMediation::Events().onVideoRewardClicked.Raise(placementName, info);
}

void ISVideoRewardAd::OnShowFailed(const std::string& error, const AdReport& report) {
    const AdInfo info = Convert(report);
    OnAdShowFailed(error, info);
    AdMediation::Events().onVideoRewardFailedEvent.Raise(error, info);
    LogEvent(fmt::format("RewardedVideoAdOpenedEvent With Error{}And AdInfo {}", error, info.ToString()));
}

// Some networks report the reward just after the close, so the verdict waits for the next frame update.
void ISVideoRewardAd::OnClosed(const AdReport& report) {
    const AdInfo info = Convert(report);
    LogEvent("ReardedVideoOnAdClosedEvent", info);
    // A repeated close has no request left, and must not be taken for that of the next one.
    if (!HasOpenRequest() || std::exchange(isClosing, true)) return;
    // The first close turns isClosing from false to true and gets here; another one before the
    // update reads true and returns. The lambda holds its own copy of info, since the local is
    // gone when it runs.
    AdsEventExecutor::ExecuteInUpdate(Engine::Delegate<>{this, [this, info] { HandleClose(info); }});
}

void ISVideoRewardAd::HandleClose(const AdInfo& info) {
    isClosing = false;
    // Both fields are emptied before the callbacks below, because these may start a new show,
    // whose values must not be wiped afterwards.
    const bool rewarded = std::exchange(getRewarded, false);
    const std::string shownAt = std::exchange(placement, {});
    OnCompleted(rewarded, shownAt, info);
    if (rewarded) {
        AdMediation::Events().onVideoRewardCompletedEvent.Raise(shownAt, info);
    } else {
        // A failed show raises this event too; kClosed in place of the SDK's error marks an ad
        // closed without a reward.
        AdMediation::Events().onVideoRewardFailedEvent.Raise(kClosed, info);
    }
    LogEvent("ReardedVideoOnAdClosedEvent in ExecuteInUpdate", info);
}

}  // namespace Zeltor::Mediation
