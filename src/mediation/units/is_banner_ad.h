/*
 * A banner unit whose visibility is a small state machine, driven by impressions and by the hide,
 * display and destroy calls.
 */
#pragma once

#include <optional>

#include "mediation/units/base_ad.h"
#include "services/ads/mediation_sdk.h"

namespace Zeltor::Mediation {

/// A load that fails is told only through `onBannerFailedEvent`, not to the request.
class ISBannerAd final : public BaseAd {
public:
    enum class State { EMPTY, SHOWING, HIDING };

    ISBannerAd();

    // Nothing is loaded ahead, as the show call itself does the loading.
    bool IsAvailable() override { return true; }
    void SetConfig(Services::BannerShape newSize, Services::BannerEdge newPosition);

    void DestroyBanner();
    void HideBanner();
    void DisplayBanner();

private:
    void CallShow() override;
    void CallRequest() override;
    void CallAddEvent() override;

    // The base calls this for the impression that follows this unit's show call, the one way from
    // EMPTY to SHOWING.
    void OnAdOpening(const ImpressionData& /*impression*/) override { curState = State::SHOWING; }
    void OnLoaded(const Services::AdReport& report);
    void OnLoadFailed(const std::string& error);

    State curState = State::EMPTY;
    std::optional<Services::BannerShape> size;
    Services::BannerEdge position = Services::BannerEdge::Bottom;
};

}  // namespace Zeltor::Mediation
