/*
 * Finds, reads and parses the JSON files of the asset folder. The background load runs the same
 * `LoadJson` on a worker and brings its result or its error back in a future. `BlameJsonFile` adds
 * the file's name to errors in the content.
 */
#include "engine/assets/json_files.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/background.h"
#include "engine/core/bounded_json.h"
#include "engine/core/files.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

std::filesystem::path JsonFile(const std::string& path) {
    return Assets::File(path + ".json");
}

class RunningJsonLoad : public JsonLoad {
public:
    void Take(std::future<Json> result) {
        try {
            // `get` throws again here what the worker threw, so after a failure the document is
            // still null.
            document = std::make_shared<const Json>(result.get());
            Finish();
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
};

}  // namespace

void BlameJsonFile(const std::string& path, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        // The new error keeps the text of the old one but not its type.
        throw std::runtime_error(fmt::format("Bad data in {}: {}", JsonFile(path).string(), error.what()));
    }
}

void Internal::ReadJsonInBackground(const std::string& path, std::function<void(std::future<Json>)> finish) {
    // The worker may start after this call has returned, so it gets its own copy of the path.
    InBackground([path] { return Assets::LoadJson(path); }, std::move(finish));
}

std::filesystem::path Assets::File(const std::string& path) {
    return Platform::Current().assetFolder / path;
}

bool Assets::HasJson(const std::string& path) {
    return std::filesystem::exists(JsonFile(path));
}

Json Assets::LoadJson(const std::string& path) {
    // Stays outside `BlameJsonFile`, so a file that cannot be read is not reported as bad data.
    const std::string text = Files::Read(JsonFile(path));
    Json document;
    BlameJsonFile(path, [&] { document = ReadJson(text); });
    return document;
}

std::shared_ptr<JsonLoad> Assets::LoadJsonAsync(const std::string& path) {
    auto load = std::make_shared<RunningJsonLoad>();
    // The bound pointer keeps the load alive until `Take` has run, even when the caller lets go of
    // it.
    Internal::ReadJsonInBackground(path, std::bind_front(&RunningJsonLoad::Take, load));
    return load;
}

}  // namespace Engine
