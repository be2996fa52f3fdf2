#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/app.h"
#include "engine/core/json.h"

namespace Testing {

/// What the stand-in of this name ("product", "attribution", "warehouse") has written in the running application.
inline std::vector<Engine::Json> AnalyticsLines(const std::string& name) {
    std::ifstream file(Engine::App::DataFolder() / "analytics" / (name + ".jsonl"));
    std::vector<Engine::Json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(Engine::Json::parse(line));
    return lines;
}

/// The names of the events that a tracker has been sent, in order.
inline std::vector<std::string> TrackedEvents(const std::string& tracker) {
    std::vector<std::string> events;
    for (const Engine::Json& line : AnalyticsLines(tracker)) events.push_back(line.at("event"));
    return events;
}

}  // namespace Testing
