#pragma once

#include <string>
#include <vector>

#include "game/data/json/json_reader.h"

namespace Mosaiq {

/// Reads a list of designer data that the game can't do without.
template <class Config>
void ReadConfigList(const JsonReader& in, const std::string& name, std::vector<Config>& configs) {
    configs.clear();
    for (const JsonReader& entry : in.Objects(name)) configs.emplace_back().Read(entry);
    if (configs.empty()) in.Reject(name, "is empty");
}

}  // namespace Mosaiq
