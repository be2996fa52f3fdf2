/*
 * Appends JSON values to a log file, one to a line, and moves the file aside when the next line
 * would take it over its cap.
 */
#include "standins/json_lines_file.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/app.h"

namespace StandIns {

namespace fs = std::filesystem;

fs::path JsonLinesFile::Path() const {
    return Engine::App::DataFolder() / "analytics" / (name + ".jsonl");
}

void JsonLinesFile::Append(const Engine::Json& value) {
    // Without an indent the dump has no line breaks, and those inside strings are escaped. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    const std::string line = value.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) + '\n';
    const fs::path file = Path();
    if (line.size() > maxBytes) throw std::length_error("A line is too long for " + file.string());

    // The lock spans the size check, the rename and the write; otherwise two threads could both
    // rename, and the second would overwrite the old file just saved.
    const std::scoped_lock lock(mutex);
    fs::create_directories(file.parent_path());
    // With a cap of 100, a file of 90 bytes still takes a line of 10, but a line of 11 starts a
    // new file.
    if (fs::exists(file) && fs::file_size(file) + line.size() > maxBytes) {
        fs::rename(file, fs::path(file).replace_extension(".old.jsonl"));
    }
    std::ofstream stream(file, std::ios::binary | std::ios::app);
    // The flush brings a failed write to light here; left to the stream's destructor, it would go
    // unnoticed.
    if (!(stream << line << std::flush)) throw std::runtime_error("Cannot write to " + file.string());
}

}  // namespace StandIns
