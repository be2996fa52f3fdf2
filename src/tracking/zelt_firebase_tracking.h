#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "services/tracking/product_analytics.h"
#include "tracking/parameter_builder.h"
#include "tracking/singletons.h"

namespace Zeltor::Tracking {
inline namespace Analytics {

/// The product-analytics tracker. The first `Instance()` starts the service's dependency check, and every event is
/// held back until that has succeeded.
class ZeltFirebaseTracking : public Singleton<ZeltFirebaseTracking> {
public:
    /// Its argument tells whether it runs at once; one that was held back runs on a worker thread.
    using Send = std::function<void(bool atOnce)>;

    void LogEvent(const std::string& eventName, const ParameterBuilder& parameterBuilder = {});
    void LogEvent(const std::string& eventName, Services::AnalyticsParameters parameters);
    void Push(Send action);

protected:
    void Initialize() override;

private:
    void OnDependenciesChecked(Services::DependencyStatus status);
    /// When there is nothing left to take, the tracker becomes available in the same step, so no send slips between.
    std::vector<Send> TakeHeldBack();

    std::mutex mutex;
    bool available = false;
    std::vector<Send> callOnAvailable;
};

}  // namespace Analytics
}  // namespace Zeltor::Tracking
