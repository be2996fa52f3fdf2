#pragma once

#include <functional>
#include <future>
#include <string>

#include "engine/core/json.h"

namespace Engine {

/// Runs `read`, and puts the name of PATH.json into any error that it throws.
void BlameJsonFile(const std::string& path, const std::function<void()>& read);

}  // namespace Engine

namespace Engine::Internal {

/// Parses PATH.json on a worker, and calls back on the main thread.
void ReadJsonInBackground(const std::string& path, std::function<void(std::future<Json>)> finish);

}  // namespace Engine::Internal
