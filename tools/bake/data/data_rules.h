#pragma once

#include <string>
#include <vector>

namespace Bake {

/// What the game expects of one list, or one single entry, in a data file.
struct ListRule {
    std::string file;
    std::string pointer;  ///< A JSON pointer into the file.
    int fewest;
    std::string defaults;   ///< A JSON object of every field an entry may have; null marks those it must have.
    std::string ascending;  ///< A field that must grow from entry to entry.
    std::vector<std::string> unlockTypes;
};

std::vector<ListRule> ListRules();

/// The files that the game loads and that have no list rule.
std::vector<std::string> PlainFiles();

}  // namespace Bake
