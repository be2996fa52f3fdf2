/*
 * Reports the revenue of one ad impression to AppsFlyer and to the product analytics, in that
 * order. The two parameter lists are kept apart because they differ in the platform's name, in the
 * type of the value, and in the placement, which only the first one carries.
 */
#include "game/shell/ads/ad_revenue.h"

#include "services/services.h"
#include "services/tracking/product_analytics.h"
#include "tracking/zelt_appsflyer_tracking.h"

namespace Mosaiq {

// The dashboards of the two trackers know the platform by different names.
void ReportAdRevenue(const Zeltor::Mediation::ImpressionData& impression) {
    // Only a missing revenue stops the report; a known revenue of 0 is still sent.
    if (!impression.revenue) return;
    const double revenue = *impression.revenue;
    constexpr auto kCurrency = "USD";

    // These pairs hold text, so the amount is formatted: 0.0125 goes out as "0.0125". The
    // analytics event below gets the number itself.
    const Services::TextPairs forAttribution{
        {"ad_platform", "appLovin"},      {"ad_source", impression.adNetwork}, {"ad_unit_name", impression.instanceId},
        {"ad_format", impression.adUnit}, {"placement", impression.placement}, {"value", fmt::format("{}", revenue)},
        {"currency", kCurrency},
    };
    Zeltor::Tracking::ZeltAppsflyerTracking::Instance()->LogAdRevenue(
        impression.adNetwork, Services::MediationNetwork::AdMediation, revenue, kCurrency, forAttribution);

    const Services::AnalyticsParameters forAnalytics{
        {"ad_platform", "Ironsource"},
        {"ad_source", impression.adNetwork},
        {"ad_unit_name", impression.instanceId},
        {"ad_format", impression.adUnit},
        {"value", revenue},
        {"currency", kCurrency},
    };
    Services::Get<Services::ProductAnalytics>().LogEvent("ad_impression", forAnalytics);
}

}  // namespace Mosaiq
