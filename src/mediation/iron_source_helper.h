#pragma once

#include "mediation/ad_mediation_handler.h"
#include "services/ads/mediation_sdk.h"

/// Between the facade's terms and those of the mediation SDK.
namespace Zeltor::Mediation::IronSourceHelper {

Services::MediationSdk& Sdk();

AdInfo Convert(const Services::AdReport& report);
ImpressionData Convert(const Services::ImpressionReport& report);

/// Only `CUSTOM` reads the width and the height.
Services::BannerShape GetBannerSize(bool isAdaptive, BannerSize size, int width, int height);
/// The SDK knows only the top and the bottom; the centred positions go to the bottom.
Services::BannerEdge GetBannerPosition(BannerPosition position);

}  // namespace Zeltor::Mediation::IronSourceHelper
