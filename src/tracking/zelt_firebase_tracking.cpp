/*
 * Sends events to the product-analytics service, and queues them until its dependency check has
 * succeeded. Every event becomes a Send that goes through Push, which either keeps it or runs it.
 * The mutex guards the queue and the available flag together, since events and the check's answer
 * may come from different threads.
 */
#include "tracking/zelt_firebase_tracking.h"

#include <utility>

#include "services/services.h"
#include "tracking/tracking_logger.h"

namespace Zeltor::Tracking {
namespace {

Services::ProductAnalytics& Sdk() {
    return Services::Get<Services::ProductAnalytics>();
}

void Log(std::string_view line) {
    TrackingLogger::Log(fmt::format("[ZeltFirebaseTracking] {}", line));
}

}  // namespace

void ZeltFirebaseTracking::Initialize() {
    Sdk().CheckAndFixDependencies(std::bind_front(&ZeltFirebaseTracking::OnDependenciesChecked, this));
}

void ZeltFirebaseTracking::LogEvent(const std::string& eventName, const ParameterBuilder& parameterBuilder) {
    LogEvent(eventName, parameterBuilder.BuildFirebase());
    Log(parameterBuilder.Describe(eventName));
}

void ZeltFirebaseTracking::LogEvent(const std::string& eventName, Services::AnalyticsParameters parameters) {
    // The send owns copies of the name and the parameters, because it may run long after the
    // caller's are gone.
    Push([eventName, parameters = std::move(parameters)](bool) { Sdk().LogEvent(eventName, parameters); });
}

void ZeltFirebaseTracking::Push(Send action) {
    // The lock ends with this if statement, so the action below runs without it and may itself
    // call Push.
    if (const std::scoped_lock lock(mutex); !available) {
        callOnAvailable.push_back(std::move(action));
        return;
    }
    action(true);
}

void ZeltFirebaseTracking::OnDependenciesChecked(Services::DependencyStatus status) {
    // On failure the tracker stays unavailable and the queue stays as it is.
    if (status != Services::DependencyStatus::Available) {
        return Log(fmt::format("Could not resolve the dependencies: {}", ToString(status)));
    }
    Log("The dependencies are available");
    Sdk().SetCollectionEnabled(true);
    Log("Collection is enabled");

    // Events may arrive during the sending. If 3 were held back and 1 joins meanwhile, the passes
    // take 3, then 1, then none, and the last opens the direct way.
    for (auto sends = TakeHeldBack(); !sends.empty(); sends = TakeHeldBack()) {
        Log(fmt::format("Sending {} held-back events", sends.size()));
        for (const Send& send : sends) Engine::Guarded([&send] { send(false); });
        Log("The held-back events are sent");
    }
}

std::vector<ZeltFirebaseTracking::Send> ZeltFirebaseTracking::TakeHeldBack() {
    const std::scoped_lock lock(mutex);
    available = callOnAvailable.empty();
    return std::exchange(callOnAvailable, {});
}

}  // namespace Zeltor::Tracking
