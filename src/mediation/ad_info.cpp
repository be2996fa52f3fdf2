/*
 * Turns ad reports into text. Both ToString methods build on the same two helpers, which take the
 * common base AdReport, so a field added to a helper shows up in both texts.
 */
#include "mediation/ad_info.h"

#include <fmt/core.h>

namespace Zeltor::Mediation {
namespace {

template <class Number>
std::string TextOf(const std::optional<Number>& number) {
    // An absent number leaves nothing after the equals sign, as in "revenue=, precision=", while a
    // zero still prints as a number.
    return number ? fmt::format("{}", *number) : "";
}

std::string AuctionText(const Services::AdReport& ad) {
    return fmt::format("auctionId='{}', adUnit='{}', country='{}', ab='{}', segmentName='{}'", ad.auctionId, ad.adUnit,
                       ad.country, ad.ab, ad.segmentName);
}

std::string SaleText(const Services::AdReport& ad) {
    return fmt::format(
        "adNetwork='{}', instanceName='{}', instanceId='{}', revenue={}, precision='{}', lifetimeRevenue={}, "
        "encryptedCPM='{}'",
        ad.adNetwork, ad.instanceName, ad.instanceId, TextOf(ad.revenue), ad.precision, TextOf(ad.lifetimeRevenue),
        ad.encryptedCPM);
}

}  // namespace

std::string AdInfo::ToString() const {
    // Doubled braces print as one, so the text reads "AdInfo {auctionId=...}".
    return fmt::format("AdInfo {{{}, {}}}", AuctionText(*this), SaleText(*this));
}

std::string ImpressionData::ToString() const {
    return fmt::format("ImpressionData{{{}, placement='{}', {}, conversionValue={}}}", AuctionText(*this), placement,
                       SaleText(*this), TextOf(conversionValue));
}

}  // namespace Zeltor::Mediation
