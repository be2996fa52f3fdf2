#pragma once

#include "mediation/ad_info.h"

namespace Mosaiq {

/// Tells both trackers what an impression earned; nothing when the mediation does not know.
void ReportAdRevenue(const Zeltor::Mediation::ImpressionData& impression);

}  // namespace Mosaiq
