#pragma once

#include <string>

#include "engine/core/ref.h"
#include "mediation/ad_mediation_handler.h"

namespace Zeltor::Mediation {

/// One ad format: turns the SDK's events into the answer to a show request, and into the facade's events.
/// A request is answered once, however late or often the SDK reports.
class BaseAd : public Engine::Object {
public:
    virtual bool IsAvailable() = 0;
    /// Asks for the next ad.
    virtual void Request() { CallRequest(); }

    void Show(AdCallback onCompleted, AdCallback onFailed);
    bool HasOpenRequest() const { return openRequest.has_value(); }

protected:
    static constexpr auto kClosed = "is closed";

    /// The name tags the unit's lines in the log.
    explicit BaseAd(std::string name) : name(std::move(name)) {}

    virtual void CallShow() = 0;
    virtual void CallRequest() = 0;
    /// Each unit's constructor calls it. An override calls the base, which listens for impressions.
    virtual void CallAddEvent();

    virtual void OnAdLoadSuccess(const AdInfo& adInfo);
    void OnAdLoadFailed(const std::string& /*errorMsg*/) { Request(); }
    /// The impression that follows this unit's own show call.
    virtual void OnAdOpening(const ImpressionData& /*impression*/) {}
    void OnAdShowFailed(const std::string& errorMsg, const AdInfo& adInfo);
    void OnAdShowed(const AdInfo& adInfo);
    void OnCompleted(bool complete, const std::string& placementName, const AdInfo& adInfo);

    void LogEvent(std::string_view event) const;
    void LogEvent(std::string_view event, const AdInfo& adInfo) const;

    /// From the show call to its impression, which tells the placement.
    bool isCallingShow = false;
    std::string placement;

private:
    struct ShowRequest {
        AdCallback onShowCompleted;
        AdCallback onShowFailed;
    };

    void OnImpression(const Services::ImpressionReport& report);
    void Answer(AdCallback ShowRequest::*callback, const std::string& text, const AdInfo& adInfo);

    std::string name;
    std::optional<ShowRequest> openRequest;
};

/// For the banner unit of another back end.
class BaseMaxBannerAd : public BaseAd {
protected:
    using BaseAd::BaseAd;
};

}  // namespace Zeltor::Mediation
