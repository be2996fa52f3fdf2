/*
 * Reads and writes one text file below the data folder. Saving and appending pass their work to
 * `Write`, loading to `Read`; both log an exception and give a false or empty result instead.
 * `Delete` and `DeleteIfFile` let filesystem errors reach the caller.
 */
#include "sdk/storage/v_file.h"

#include <fstream>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/vantor_log.h"

namespace Vantor {

namespace fs = std::filesystem;

const fs::path& VFile::PersistentDataPath() {
    return Engine::App::DataFolder();
}

fs::path VFile::Path() const {
    // "Sdk/Data" becomes "data/Sdk/Data.txt".
    return PersistentDataPath() / "data" / (fileName.ends_with(".txt") ? fileName : fileName + ".txt");
}

fs::path VFile::GetFilePath() const {
    // A name may contain folders of its own, so the parent is created before a write.
    fs::create_directories(Path().parent_path());
    return Path();
}

bool VFile::Save(std::string_view text) const {
    return Write([&](const fs::path& file) { Engine::Files::Write(file, text); });
}

bool VFile::Append(std::string_view text) const {
    return Write([&](const fs::path& file) {
        std::ofstream stream(file, std::ios::binary | std::ios::app);
        // The flush belongs in the test: a full disk may show only when the buffer is written out.
        if (!(stream << text << std::flush)) throw VSdkException("Cannot append to " + file.string());
    });
}

bool VFile::Write(const std::function<void(const fs::path&)>& write) const {
    try {
        // The path is made inside the try, so a folder that can't be created also gives false.
        write(GetFilePath());
        return true;
    } catch (const std::exception& error) {
        CoreLogger::Error("Failed to save data to: " + Path().string());
        CoreLogger::Error(error.what());
        return false;
    }
}

bool VFile::Exists() const {
    std::error_code ignored;
    return fs::exists(Path(), ignored);
}

std::optional<std::string> VFile::Load() const {
    std::optional<std::string> content;
    Read([&](const std::string& text) { content = text; }, "");
    return content;
}

void VFile::Read(const std::function<void(const std::string&)>& take, std::string_view hint) const {
    try {
        // `take` runs inside the try as well, so a text it can't parse is logged as a failed load.
        take(Engine::Files::Read(Path()));
    } catch (const std::exception& error) {
        CoreLogger::Warning(fmt::format("Failed to load file from: {}{}", Path().string(), hint));
        CoreLogger::Warning(error.what());
    }
}

void VFile::KeepAside(std::string_view problem) const {
    CoreLogger::Guarded([&] {
        // On a first run there is nothing to move or report.
        if (!fs::exists(Path())) return;
        const fs::path aside = Engine::Files::MoveAside(Path());
        CoreLogger::Warning(fmt::format("{} {}: kept it as {}", Path().string(), problem, aside.string()));
    });
}

void VFile::Delete() const {
    fs::remove(Path());
}

void VFile::DeleteIfFile() const {
    // The status is that of a link itself, so links and folders stay.
    if (fs::is_regular_file(fs::symlink_status(Path()))) fs::remove(Path());
}

}  // namespace Vantor
