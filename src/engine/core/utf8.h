#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// A byte that is not part of a valid character reads as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace Engine::Utf8
