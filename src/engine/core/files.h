#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole-file reads and writes, for any thread. Each throws an error that names the file and the cause.
namespace Engine::Files {

std::string Read(const std::filesystem::path& file);
/// Creates the folders on the way. A reader sees the old content or the new, never a part.
void Write(const std::filesystem::path& file, std::string_view content);
/// Renames a damaged file to the first free name of "FILE.damaged", "FILE.damaged.2", ... and returns that.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace Engine::Files
