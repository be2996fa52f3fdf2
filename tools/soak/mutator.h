#pragma once

#include <string>

#include "soak/soak.h"

namespace Soak {

/// The text with a few things wrong: mostly in the values of its JSON, sometimes in its bytes.
std::string Mutate(std::string text, Dice& dice);
std::string MutateBytes(std::string bytes, Dice& dice);

}  // namespace Soak
