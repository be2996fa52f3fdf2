#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/storage/json_text.h"

namespace Vantor {

/// A text file under "data" in the application's data folder. Saving and loading log their failures and never throw.
class VFile {
public:
    /// With or without ".txt".
    explicit VFile(std::string fileName) : fileName(std::move(fileName)) {}

    static const std::filesystem::path& PersistentDataPath();
    /// Creates the folders on the way.
    std::filesystem::path GetFilePath() const;

    /// All of the text or, with false, none of it: what the file held then stays.
    bool Save(std::string_view text) const;
    bool Append(std::string_view text) const;
    template <class T>
    bool SaveJson(const T& data) const {
        return Save(JsonText::Write(data));
    }
    template <class T>
    bool AppendJson(const T& data) const {
        return Append(JsonText::Write(data));
    }

    bool Exists() const;
    std::optional<std::string> Load() const;
    template <class T>
    std::optional<T> Load() const {
        std::optional<T> data;
        Read([&](const std::string& text) { data = JsonText::Read<T>(text); }, kFirstRunHint);
        return data;
    }

    /// Renames the file, if there is one, so that the next save does not overwrite what could not be read, and logs
    /// why: `problem` continues a sentence about the file ("can't be read").
    void KeepAside(std::string_view problem) const;
    /// Throws when it fails.
    void Delete() const;
    /// Removes the file, if there is one; whatever else has taken its name stays. Throws when it fails.
    void DeleteIfFile() const;

private:
    static constexpr std::string_view kFirstRunHint =
        ". If this is the first time you run game with SDK, ignore this exception. "
        "If this is not the first time, something is definitely wrong (._.|||)";

    std::filesystem::path Path() const;
    bool Write(const std::function<void(const std::filesystem::path&)>& write) const;
    void Read(const std::function<void(const std::string&)>& take, std::string_view hint) const;

    std::string fileName;
};

}  // namespace Vantor
