/*
 * Offers a game one set of calls that reach both trackers. Preload comes first, since the
 * attribution tracker keeps no early events, whereas the analytics tracker holds them back by
 * itself.
 */
#include "tracking/zelt_tracking_demo.h"

#include "tracking/zelt_appsflyer_tracking.h"
#include "tracking/zelt_firebase_tracking.h"

namespace Zeltor::Tracking::ZeltTrackingDemo {

void Preload() {
    ZeltAppsflyerTracking::Instance()->Preload();
    ZeltFirebaseTracking::Instance().Preload();
}

void LogEvent(const std::string& name, const ParameterBuilder& builder) {
    LogAppsflyer(name, builder);
    LogFirebase(name, builder);
}

void LogAppsflyer(const std::string& name, const ParameterBuilder& builder) {
    ZeltAppsflyerTracking::Instance()->LogEvent(name, builder);
}

void LogFirebase(const std::string& name, const ParameterBuilder& builder) {
    ZeltFirebaseTracking::Instance().LogEvent(name, builder);
}

void LogLogin(const std::string& loginType) {
    // LogLogin("guest") sends both trackers the event "login" with method=guest.
    LogEvent("login", ParameterBuilder::Create().Add("method", loginType));
}

}  // namespace Zeltor::Tracking::ZeltTrackingDemo
