#pragma once

#include <string>
#include <string_view>

#include "soak/soak.h"

namespace Soak {

/// The text with a few things wrong: mostly in the values of its JSON, sometimes in its bytes.
std::string Mutate(std::string text, Dice& dice);
std::string MutateBytes(std::string bytes, Dice& dice);
/// How deep its arrays and objects go, read as JSON or not.
int NestingDepth(std::string_view text);

}  // namespace Soak
