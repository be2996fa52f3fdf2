#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

// The game's texts are English, and so are its separators.
namespace Zeltor::Base::Helper {

namespace StringHelper {

/// "1,234,567".
std::string ToCurrencyFormat(std::int64_t number);
/// Three digits, never rounded up: "999", "1.23K", "12.3M".
std::string ToShortCurrencyFormat(int number);
/// What a countdown has left, as every screen shows it: "05:03:09". The hours are all the whole ones, since the clocks
/// going back can make a wait longer than a day: "26:03:09".
std::string ToCountdownFormat(Engine::TimeSpan left);
/// The same, but minutes and seconds alone while less than an hour is left: "03:09".
std::string ToShortCountdownFormat(Engine::TimeSpan left);

}  // namespace StringHelper

namespace NumberHelper {

/// Each stands for a thousand of the one before; `P` is plain and prints nothing.
enum class NumberSuffix { P, K, M, B, T, Q };
/// `Round` takes halves to the even digit. `Ceiling` and `Floor` give whole numbers.
enum class RoundType { Round, RoundAwayFromZero, Ceiling, Floor };

/// "1.2K". The two types that use `decimalPlaces` throw when it is not between 0 and 15.
std::string FormatNumber(std::int64_t numberToFormat, RoundType roundType, int decimalPlaces);

}  // namespace NumberHelper
}  // namespace Zeltor::Base::Helper
