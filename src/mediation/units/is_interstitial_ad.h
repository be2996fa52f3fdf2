#pragma once

#include <memory>

#include "mediation/executor/delay_task.h"
#include "mediation/units/base_ad.h"

namespace Zeltor::Mediation {

/// Loads one ad at a time, after a delay that grows with each failure in a row.
class ISInterstitialAd final : public BaseAd {
public:
    ISInterstitialAd();

    /// In seconds; the longest for any retry outside the table.
    static float GetRetryTime(int retry);

    /// Requests an ad when none is ready.
    bool IsAvailable() override;
    void Request() override;

private:
    void CallShow() override;
    void CallRequest() override;
    void CallAddEvent() override;

    void OnDelayOver();
    void OnReady(const Services::AdReport& report);
    void OnLoadFailed(const std::string& error);
    void OnOpened(const Services::AdReport& report);
    void OnClicked(const Services::AdReport& report);
    void OnShowSucceeded(const Services::AdReport& report);
    void OnShowFailed(const std::string& error, const Services::AdReport& report);
    void OnClosed(const Services::AdReport& report);

    /// From the start of the delay to the SDK's answer.
    bool requesting = false;
    int retryCounting = 0;
    std::shared_ptr<DelayTask> delayRequestTask;
};

}  // namespace Zeltor::Mediation
