#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/preference_store.h"
#include "host/storage/stored_row.h"

struct sqlite3;

namespace Host {

/// Every row of this table of a damaged file that SQLite can still read, whatever pattern the damaged pages of the
/// table make, as long as a scan of the table's pages from either end, or its key index, gives the row's rowid.
std::vector<StoredRow> ReadableRows(sqlite3* database, const char* table);

/// What a damaged file still holds, to begin a new file with.
struct SalvagedRows {
    /// The best row of each key whose value can be trusted, to be written with a new checksum.
    Engine::PreferenceStore::Changes sound;
    /// Rows found damaged in every copy, kept as they are, so that their checksums still tell of the damage and the
    /// layers above salvage what they can of them.
    std::vector<StoredRow> damaged;
};

/// The best row of each key that a damaged file still holds. A value too long to be ours is kept in a file beside the
/// store, as the store keeps one in a sound file, and not loaded.
SalvagedRows SalvageRows(sqlite3* database, const std::filesystem::path& file);

/// Tells the damaged rows of one table that are rows of ours whose key was damaged: a sound row of another key of the
/// same length, a key that the table lacks, holds the damaged row's value. Every row of ours has both its copies under
/// one key, so such a row's copy is sound under the key that it should have.
class DamagedKeys {
public:
    /// `inTable` tells whether the damaged rows' table holds a key; `others` are the rows found anywhere else, rows or
    /// rows by key, which must outlive this.
    template <class InTable, class... Others>
    explicit DamagedKeys(InTable inTable, const Others&... others) {
        const auto add = [&](const auto& rows) {
            for (const auto& entry : rows) {
                const StoredRow& row = RowOf(entry);
                if (SealOf(row) == Seal::Holds && !inTable(row.key)) twins.insert({row.key.size(), &row.value});
            }
        };
        (add(others), ...);
    }

    bool IsLostRow(const StoredRow& damaged) const { return twins.contains({damaged.key.size(), &damaged.value}); }

private:
    static const StoredRow& RowOf(const StoredRow& row) { return row; }
    static const StoredRow& RowOf(const std::pair<const std::string, StoredRow>& entry) { return entry.second; }

    /// A key's length and a value.
    using Twin = std::pair<std::size_t, const StoredCell*>;
    /// Numbers by their bits, so that a damaged one that is not a number still has its place.
    struct Order {
        bool operator()(const Twin& left, const Twin& right) const;
    };

    std::set<Twin, Order> twins;
};

/// Keeps a value too long to be ours in a file beside the store, `prefs.db.KEY.damaged` with the key's characters
/// made safe, and says so. `read` gives its bytes a piece at a time, so that it never is in memory whole.
void KeepLongValue(const std::filesystem::path& file, const std::string& key, std::size_t length,
                   const std::function<void(std::size_t offset, std::span<char> into)>& read);

/// The steps of a salvage in their order, each told when it is done.
enum class SalvageStep {
    Read,        // the damaged file's rows are read, and nothing is changed yet
    Begun,       // the new file has its tables under its temporary name, and none of its rows
    Written,     // the new file is whole and on the disk, under its temporary name
    Complete,    // the new file has the name that says it is whole
    FileKept,    // the damaged file has its kept name as well as prefs.db
    LogKept,     // so has its log
    LogRemoved,  // no log lies beside prefs.db
    Replaced,    // the new file is prefs.db
};

/// Puts a new file of salvaged rows in the place of a damaged prefs.db. The new file is written under a temporary
/// name, synced and renamed to `prefs.db.salvaged`, which says that it is whole; the damaged file and its log are
/// kept under the first free `prefs.db.damaged` name by hard links (or copies that are renamed into place); the log is
/// removed; and one rename puts the new file over prefs.db. The folder is synced after each step. So at every instant
/// the folder holds the damaged file with its log, under prefs.db until the last step and under its kept name from
/// the link on, or the whole new file, or both; and the damaged file's log never lies beside the new file under
/// `prefs.db-wal`, where SQLite would apply it. A start that finds the new file under its temporary name throws it
/// away and salvages again; one that finds it whole finishes the steps after it, keeping the damaged file once.
class Salvage {
public:
    using Steps = std::function<void(SalvageStep)>;

    Salvage(std::filesystem::path file, Steps afterStep);

    /// Finishes what a salvage that was stopped left: a new file that was being written is thrown away, and a whole
    /// one is put in place.
    void FinishStopped() const;
    /// Writes the new file through `write`, which is given the name to write it under, and puts it in place. The
    /// damaged file's rows must all be read, since its log goes. Returns the name that the damaged file is kept as.
    std::optional<std::filesystem::path> Replace(const std::function<void(const std::filesystem::path&)>& write) const;
    void Step(SalvageStep step) const;

private:
    std::optional<std::filesystem::path> Finish() const;
    std::optional<std::filesystem::path> KeepDamagedFile() const;
    std::optional<std::filesystem::path> KeptAlready() const;
    void Keep(const std::filesystem::path& from, const std::filesystem::path& to) const;

    std::filesystem::path file;
    std::filesystem::path log;
    std::filesystem::path writing;
    std::filesystem::path complete;
    std::filesystem::path copying;
    Steps afterStep;
};

}  // namespace Host
