#pragma once

#include "mediation/units/base_ad.h"

namespace Zeltor::Mediation {

/// A show completes when the SDK has reported both the reward and the close.
class ISVideoRewardAd final : public BaseAd {
public:
    ISVideoRewardAd();

    bool IsAvailable() override;

private:
    void CallShow() override;
    void CallRequest() override;
    void CallAddEvent() override;

    void OnAvailable(const Services::AdReport& report);
    void OnUnavailable();
    void OnOpened(const Services::AdReport& report);
    void OnRewarded(const std::string& placementName, const Services::AdReport& report);
    void OnClicked(const std::string& placementName, const Services::AdReport& report);
    void OnShowFailed(const std::string& error, const Services::AdReport& report);
    void OnClosed(const Services::AdReport& report);
    void HandleClose(const AdInfo& info);

    bool getRewarded = false;
    /// The close waits in the executor's queue.
    bool isClosing = false;
};

}  // namespace Zeltor::Mediation
