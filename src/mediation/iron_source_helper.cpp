/*
 * Translates banner choices for the SDK and its reports for the facade, and fetches the SDK
 * service itself.
 */
#include "mediation/iron_source_helper.h"

#include "services/services.h"

namespace Zeltor::Mediation::IronSourceHelper {

Services::MediationSdk& Sdk() {
    return Services::Get<Services::MediationSdk>();
}

AdInfo Convert(const Services::AdReport& report) {
    return {report};
}

ImpressionData Convert(const Services::ImpressionReport& report) {
    return {report};
}

Services::BannerShape GetBannerSize(bool isAdaptive, BannerSize size, int width, int height) {
    using Preset = Services::BannerShape::Preset;
    switch (size) {
        case BannerSize::BANNER: return {Preset::Banner, isAdaptive};
        case BannerSize::LARGE: return {Preset::Large, isAdaptive};
        case BannerSize::RECTANGLE: return {Preset::Rectangle, isAdaptive};
        case BannerSize::SMART: return {Preset::Smart, isAdaptive};
        case BannerSize::CUSTOM: break;
    }
    // Reached for CUSTOM and for a value outside the enum.
    return {Preset::Custom, isAdaptive, width, height};
}

Services::BannerEdge GetBannerPosition(BannerPosition position) {
    // Relies on the enum's order: the three top positions come first with the values 0 to 2, so
    // CENTERED, which is 3, already yields Bottom.
    return position <= BannerPosition::TOP_RIGHT ? Services::BannerEdge::Top : Services::BannerEdge::Bottom;
}

}  // namespace Zeltor::Mediation::IronSourceHelper
