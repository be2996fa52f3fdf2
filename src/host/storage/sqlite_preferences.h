#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/preference_store.h"
#include "host/storage/folder_lock.h"

struct sqlite3;

namespace Host {

/// The preferences in prefs.db of a data folder, which it locks for as long as it lives.
class SqlitePreferences : public Engine::PreferenceStore {
public:
    /// A damaged file is moved aside, and a new one begun with every row of it that can still be read. Any other
    /// trouble throws and leaves the file as it is.
    explicit SqlitePreferences(const std::filesystem::path& dataFolder);

    Values Load() override;
    void Commit(const Changes& changes) override;

private:
    void Open();
    void MoveDamagedFileAside(std::size_t readableRows);

    FolderLock lock;
    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace Host
