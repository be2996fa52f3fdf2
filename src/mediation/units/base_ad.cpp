/*
 * Keeps the callbacks of one show request and answers them when a later SDK event tells how the
 * show went. Show stores the pair and calls the unit's CallShow; the units feed SDK events into
 * the protected methods here, which answer the request and then ask for the next ad. The flag
 * isCallingShow, set in a unit's CallShow, ties the next impression to that unit.
 */
#include "mediation/units/base_ad.h"

#include <utility>

#include "engine/core/strings.h"
#include "mediation/iron_source_helper.h"

namespace Zeltor::Mediation {

using namespace IronSourceHelper;
using Engine::Strings::FlagText;

void BaseAd::Show(AdCallback onCompleted, AdCallback onFailed) {
    // Stored before the call, so that an event raised from within it finds the request.
    openRequest = {std::move(onCompleted), std::move(onFailed)};
    CallShow();
}

void BaseAd::CallAddEvent() {
    Sdk().onImpression.Add(this, &BaseAd::OnImpression);
}

void BaseAd::OnImpression(const Services::ImpressionReport& report) {
    // An impression reaches the listening units of all formats. The exchange lets one through
    // after a show call and drops the others.
    if (!std::exchange(isCallingShow, false)) return;
    const ImpressionData impression = Convert(report);
    placement = impression.placement;
    OnAdOpening(impression);
    LogEvent("an impression: " + impression.ToString());
    LogEvent("its whole report: " + impression.allData);
}

void BaseAd::OnAdLoadSuccess(const AdInfo& adInfo) {
    Engine::Log::Info("{} LoadedSuccessfully. Ready to show", adInfo.adUnit);
}

void BaseAd::OnAdShowFailed(const std::string& errorMsg, const AdInfo& adInfo) {
    // Left set, the flag would claim the next impression of another format.
    isCallingShow = false;
    Engine::Log::Info("{} FailedToShow: {}", adInfo.adUnit, errorMsg);
    Answer(&ShowRequest::onShowFailed, errorMsg, adInfo);
    Request();
}

void BaseAd::OnAdShowed(const AdInfo& adInfo) {
    Engine::Log::Info("{} Showed", adInfo.adUnit);
}

void BaseAd::OnCompleted(bool complete, const std::string& placementName, const AdInfo& adInfo) {
    Engine::Log::Info("{} Closed completed={} Call Request new one.", adInfo.adUnit, FlagText(complete));
    if (complete) {
        Answer(&ShowRequest::onShowCompleted, placementName, adInfo);
    } else {
        Answer(&ShowRequest::onShowFailed, kClosed, adInfo);
    }
    Request();
}

// The request is closed first, since its callback may make the next one.
void BaseAd::Answer(AdCallback ShowRequest::*callback, const std::string& text, const AdInfo& adInfo) {
    const std::optional<ShowRequest> request = std::exchange(openRequest, {});
    if (!request) return;
    // Guarded keeps a throwing callback from stopping the Request that follows in the callers.
    if (const AdCallback& answer = (*request).*callback) Engine::Guarded([&] { answer(text, adInfo); });
}

void BaseAd::LogEvent(std::string_view event) const {
    Engine::Log::Info("[AdMediation-{}]: I got {}", name, event);
}

void BaseAd::LogEvent(std::string_view event, const AdInfo& adInfo) const {
    LogEvent(fmt::format("{} With AdInfo {}", event, adInfo.ToString()));
}

}  // namespace Zeltor::Mediation
