#include "sdk/storage/v_checked_file.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/checksum.h"
#include "engine/core/strings.h"
#include "sdk/core/vantor_log.h"

namespace Vantor {
namespace {

/// The text after the first line, if that line is its checksum.
std::optional<std::string_view> CheckedText(std::string_view stored) {
    const auto lineEnd = stored.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::string_view text = stored.substr(lineEnd + 1);
    if (Engine::Strings::Parse<std::uint32_t>(stored.substr(0, lineEnd)) != Engine::Crc32(text)) return std::nullopt;
    return text;
}

}  // namespace

bool VCheckedFile::Save(std::string_view text) const {
    const bool copied = copy.Save(fmt::format("{}\n{}", Engine::Crc32(text), text));
    // The copy that is there holds an older text, which a load would take in place of the file's.
    if (!copied) CoreLogger::Guarded([&] { copy.DeleteIfFile(); });
    if (betweenWrites) betweenWrites();
    return file.Save(text) && copied;
}

bool VCheckedFile::ReadCopy(const std::function<void(std::string_view)>& read) const {
    if (!copy.Exists()) return false;
    const std::optional<std::string> stored = copy.Load();
    if (!stored) return false;
    const auto text = CheckedText(*stored);
    if (!text) {
        copy.KeepAside("does not hold its checksum");
        return false;
    }
    try {
        read(*text);
    } catch (const std::exception& error) {
        CoreLogger::Warning(error.what());
        copy.KeepAside("can't be read");
        return false;
    }
    if (file.Exists() && file.Load() != *text) file.KeepAside("is not the text of its copy");
    return true;
}

}  // namespace Vantor
