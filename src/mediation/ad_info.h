/*
 * Gives the ad reports of Services a text form, adding no fields of their own.
 */
#pragma once

#include <string>

#include "services/ads/ad_reports.h"

namespace Zeltor::Mediation {

struct AdInfo : Services::AdReport {
    std::string ToString() const;
};

struct ImpressionData : Services::ImpressionReport {
    /// Without `allData`.
    std::string ToString() const;
};

}  // namespace Zeltor::Mediation
