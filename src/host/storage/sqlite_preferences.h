#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/platform/preference_store.h"
#include "host/storage/folder_lock.h"
#include "host/storage/salvage.h"

struct sqlite3;

namespace Host {

/// The preferences in prefs.db of a data folder, which it locks for as long as it lives. Each row is kept twice, with
/// a checksum, so that a damaged row costs nothing while its copy holds.
class SqlitePreferences : public Engine::PreferenceStore {
public:
    /// A damaged file is replaced by a new one that begins with the best row of each key that can still be read, and
    /// is kept; a salvage that a kill stopped is finished first. A sound file is mended: a damaged row is read from its
    /// copy, and a value too long to be ours is moved into a file beside the store. Any other trouble throws and leaves
    /// the file as it is. `afterStep` is told of each step of a salvage as it is done, so that a test can stop it
    /// there.
    explicit SqlitePreferences(const std::filesystem::path& dataFolder, Salvage::Steps afterStep = {});
    ~SqlitePreferences() override;

    Values Load() override;
    void Commit(const Changes& changes) override;
    /// Folds the log into the file and empties it, so that a kill finds everything committed in the file alone.
    void Settle() override;

private:
    struct Writers;

    void Connect(const std::filesystem::path& at);
    void Close();
    void Open();
    void CreateTables();
    void MoveLongValuesAside();
    void MendRows();
    void WriteSalvagedFile(const std::filesystem::path& into, const SalvagedRows& rows, const Salvage& salvage);
    /// The changes, and these rows as they are, in one commit.
    void Store(const Changes& changes, std::span<const StoredRow> asTheyAre);

    FolderLock lock;
    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    /// Prepared once, since preparing costs more than writing the row.
    std::unique_ptr<Writers> writers;
    /// Of the next commit: one more than any that the file holds, so the latest of two sound rows can be told.
    std::int64_t serial = 1;
};

}  // namespace Host
