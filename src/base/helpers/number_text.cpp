/*
 * Turns numbers and time spans into short display texts. The two abbreviating functions share
 * Magnitude, which picks a unit and its suffix; one then cuts the number to three digits in
 * integers, while the other rounds the scaled value as its caller asks. Nothing is kept between
 * calls.
 */
#include "base/helpers/number_text.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace Zeltor::Base::Helper {
namespace {

using NumberHelper::NumberSuffix;
using NumberHelper::RoundType;

/// The largest suffix that a number reaches.
struct Magnitude {
    std::int64_t unit = 1;
    const char* suffix = "";

    // Dividing the number, rather than multiplying the unit up to it, keeps the test from
    // overflowing, and the bound at Q keeps the index inside kNames. 1234567 takes two steps and
    // ends with 1000000 and "M". Numbers below 1000, negative ones included, keep a unit of 1.
    explicit Magnitude(std::int64_t number) {
        constexpr const char* kNames[] = {"", "K", "M", "B", "T", "Q"};
        for (int next = 1; next <= static_cast<int>(NumberSuffix::Q) && number / unit >= 1000; ++next) {
            unit *= 1000;
            suffix = kNames[next];
        }
    }
};

double Rounded(double value, RoundType type, int decimalPlaces) {
    if (type == RoundType::Ceiling) return std::ceil(value);
    if (type == RoundType::Floor) return std::floor(value);
    if (type != RoundType::Round && type != RoundType::RoundAwayFromZero) return value;

    if (decimalPlaces < 0 || decimalPlaces > 15) throw std::invalid_argument("Rounding takes 0 to 15 decimal places");
    const double scale = std::pow(10, decimalPlaces);
    // Scaling moves the wanted decimals in front of the point: 1.236 with 2 places becomes 123.6,
    // then 124, then 1.24. With 0 places 2.5 gives 2 under nearbyint, in the default rounding
    // mode, and 3 under round.
    return (type == RoundType::Round ? std::nearbyint(value * scale) : std::round(value * scale)) / scale;
}

}  // namespace

std::string StringHelper::ToCurrencyFormat(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Commas go in from the right, so the positions still to come don't shift. The strict
    // comparison keeps one from landing before the first digit: "-123456" gets one at 4, stops at
    // 1 and becomes "-123,456".
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string StringHelper::ToShortCurrencyFormat(int number) {
    // This grows until at most three digits remain above it. For 12345 it reaches 100, so the cut
    // gives 12300 and the text is "12.3K".
    int lastShownDigit = 1;
    while (number / lastShownDigit >= 1000) lastShownDigit *= 10;
    const Magnitude magnitude(number);
    const int cut = number - number % lastShownDigit;
    return fmt::format("{}{}", cut / static_cast<double>(magnitude.unit), magnitude.suffix);
}

std::string StringHelper::ToCountdownFormat(Engine::TimeSpan left) {
    return fmt::format("{:02}:{:02}:{:02}", left.TotalHours(), left.Minutes(), left.Seconds());
}

std::string StringHelper::ToShortCountdownFormat(Engine::TimeSpan left) {
    if (left.TotalHours() > 0) return ToCountdownFormat(left);
    return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

std::string NumberHelper::FormatNumber(std::int64_t numberToFormat, RoundType roundType, int decimalPlaces) {
    // Zero and negative numbers leave here unabbreviated, before decimalPlaces is checked.
    if (numberToFormat < 1) return std::to_string(numberToFormat);
    const Magnitude magnitude(numberToFormat);
    const double scaled = static_cast<double>(numberToFormat) / static_cast<double>(magnitude.unit);
    return fmt::format("{}{}", Rounded(scaled, roundType, decimalPlaces), magnitude.suffix);
}

}  // namespace Zeltor::Base::Helper
