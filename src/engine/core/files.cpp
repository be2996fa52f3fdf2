/*
 * Reads and replaces whole files, turning failed file operations into a `std::system_error` built
 * by `Fail`. `Write` fills a draft beside the target and renames it over the target only once the
 * draft has closed without error, while `MoveAside` renames to a free name chosen through
 * `Strings`.
 */
#include "engine/core/files.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace Engine::Files {
namespace {

// The default cause is evaluated at each call, so it picks up `errno` as it stands at that moment.
[[noreturn]] void Fail(std::string_view verb, const std::filesystem::path& file,
                       std::error_code cause = {errno, std::generic_category()}) {
    throw std::system_error(cause, fmt::format("Can't {} {}", verb, file.string()));
}

}  // namespace

std::string Read(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) Fail("read", file, error);

    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(content.data(), std::ssize(content))) Fail("read", file);
    return content;
}

void Write(const std::filesystem::path& file, std::string_view content) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) Fail("write", file, error);

    const std::filesystem::path draft = file.string() + ".tmp";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(content.data(), std::ssize(content));
    // Closing flushes the last buffered bytes, so a full disk can still show up in the stream
    // state tested next.
    stream.close();
    if (stream) {
        std::filesystem::rename(draft, file, error);
    } else {
        // A zero code would count as success below and return without throwing, hence the fallback
        // to EIO.
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (!error) return;

    std::error_code ignored;
    if (std::filesystem::is_regular_file(draft, ignored)) std::filesystem::remove(draft, ignored);
    Fail("write", file, error);
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside =
        Strings::DamagedCopyName(file.string(), [](const std::string& copy) { return std::filesystem::exists(copy); });

    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) Fail("move aside", file, error);
    return aside;
}

}  // namespace Engine::Files
