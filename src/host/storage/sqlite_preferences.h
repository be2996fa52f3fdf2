#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/platform/preference_store.h"
#include "host/storage/folder_lock.h"

struct sqlite3;

namespace Host {

/// The preferences in prefs.db of a data folder, which it locks for as long as it lives. Each row is kept twice, with
/// a checksum, so that a damaged row costs nothing while its copy holds.
class SqlitePreferences : public Engine::PreferenceStore {
public:
    /// A damaged file is moved aside, and a new one begun with the best row of each key that can still be read. A
    /// sound file is mended first: a damaged row is read from its copy, and a value too long to be ours is moved into a
    /// file beside the store. Any other trouble throws and leaves the file as it is.
    explicit SqlitePreferences(const std::filesystem::path& dataFolder);
    ~SqlitePreferences() override;

    Values Load() override;
    void Commit(const Changes& changes) override;

private:
    struct Writers;

    void Open();
    void CreateTables();
    void MoveLongValuesAside();
    void MendRows();
    void MoveDamagedFileAside(std::size_t readableRows);

    FolderLock lock;
    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    /// Prepared once, since preparing costs more than writing the row.
    std::unique_ptr<Writers> writers;
    /// Of the next commit: one more than any that the file holds, so the latest of two sound rows can be told.
    std::int64_t serial = 1;
};

}  // namespace Host
