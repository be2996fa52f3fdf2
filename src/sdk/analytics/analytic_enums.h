/*
 * Fixed vocabularies for analytic records, with NameOf giving the text for three of them; AdStatus
 * has no overload.
 */
#pragma once

#include <string>

namespace Vantor {

enum class AdType { Interstitial, Reward };
enum class FlowType { Source, Sink };
enum class LevelStatus { Fail, Pass };
enum class AdStatus { Error, Cancel, Success };

// Records carry the names, never the numbers.

inline std::string NameOf(AdType type) {
    // Everything but Interstitial reads "Reward", so a third enumerator needs a branch of its own.
    return type == AdType::Interstitial ? "Interstitial" : "Reward";
}
inline std::string NameOf(FlowType type) {
    return type == FlowType::Source ? "Source" : "Sink";
}
inline std::string NameOf(LevelStatus status) {
    return status == LevelStatus::Fail ? "Fail" : "Pass";
}

}  // namespace Vantor
