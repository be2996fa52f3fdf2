#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <optional>
#include <ranges>
#include <vector>

#include "base/helpers/ranges.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Zeltor::Base::Helper {

/// Something with a weight in percent.
template <class T>
concept IProbability = std::same_as<decltype(std::declval<const T&>().GetProbabilities()), int>;
template <class T>
concept IFloatProbability = std::same_as<decltype(std::declval<const T&>().GetProbabilities()), float>;

namespace RandomHelper {
namespace Internal {

/// The first item at which the running sum of the weights reaches `draw`, or null.
template <class T, class Number, class WeightOf>
const T* Reaching(const std::vector<T>& items, Number draw, WeightOf weightOf) {
    Number sum = 0;
    for (const T& item : items) {
        sum += std::invoke(weightOf, item);
        if (sum >= draw) return &item;
    }
    return nullptr;
}

template <class Collection, class T>
std::vector<T> Without(const Collection& collection, const std::vector<T>& blackList) {
    std::vector<T> allowed(std::begin(collection), std::end(collection));
    if constexpr (std::equality_comparable<T>) {
        std::erase_if(allowed, [&](const T& element) { return std::ranges::count(blackList, element) > 0; });
    }
    return allowed;
}

inline int DrawIndex(std::size_t count) {
    return Engine::Random::Int(0, static_cast<int>(count));
}

}  // namespace Internal

/// True in `value` percent of the calls.
inline bool RandomWithProbability(int value) {
    return value >= Engine::Random::Int(1, 101);
}
inline bool RandomWithProbability(float value) {
    return value >= Engine::Random::Float(0, 100);
}

/// An index by these percentages, or -1 for the part of 100 that they leave.
inline int RandomWithProbability(const std::vector<int>& probabilities) {
    const int* drawn = Internal::Reaching(probabilities, Engine::Random::Int(1, 101), std::identity());
    return drawn ? static_cast<int>(drawn - probabilities.data()) : -1;
}
template <IProbability T>
const T* RandomWithProbability(const std::vector<T>& probabilities) {
    return Internal::Reaching(probabilities, Engine::Random::Int(1, 101), &T::GetProbabilities);
}
template <IFloatProbability T>
const T* RandomWithFloatProbability(const std::vector<T>& probabilities) {
    return Internal::Reaching(probabilities, Engine::Random::Float(0, 100), &T::GetProbabilities);
}

inline int RandomInRange(RangeIntValue range) {
    return range.GetRandomValue();
}
inline float RandomInRange(RangeFloatValue range) {
    return range.GetRandomValue();
}
inline float RandomInRange(float min, float max) {
    return Engine::Random::Float(min, max);
}

/// One element, each as likely as the next; the default value when there is none outside the blacklist.
template <class Collection, class T = std::ranges::range_value_t<Collection>>
T RandomInCollection(const Collection& collection, const std::vector<T>& blackList = {}) {
    const std::vector<T> allowed = Internal::Without(collection, blackList);
    return allowed.empty() ? T{} : allowed[Internal::DrawIndex(allowed.size())];
}

/// `number` elements; nothing, and an error in the log, when too few lie outside the blacklist.
template <class Collection, class T = std::ranges::range_value_t<Collection>>
std::optional<std::vector<T>> RandomInCollection(const Collection& collection, int number, bool duplicate,
                                                 const std::vector<T>& blackList = {}) {
    std::vector<T> allowed = Internal::Without(collection, blackList);
    if (std::ssize(allowed) < (duplicate ? std::min(number, 1) : number)) {
        Engine::Log::Error("Can't Random Collection because out of range");
        return std::nullopt;
    }
    std::vector<T> drawn;
    while (std::ssize(drawn) < number) {
        const auto element = allowed.begin() + Internal::DrawIndex(allowed.size());
        drawn.push_back(*element);
        if (!duplicate) allowed.erase(element);
    }
    return drawn;
}

/// Any further collections, which are at least as long, get the same swaps.
template <class Collection, class... Parallel>
void Shuffle(Collection& collection, Parallel&... parallel) {
    for (std::size_t left = std::size(collection); left > 1; --left) {
        const int drawn = Internal::DrawIndex(left);
        std::swap(collection[drawn], collection[left - 1]);
        (std::swap(parallel.at(drawn), parallel.at(left - 1)), ...);
    }
}

}  // namespace RandomHelper
}  // namespace Zeltor::Base::Helper
