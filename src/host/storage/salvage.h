#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/preference_store.h"
#include "host/storage/stored_row.h"

struct sqlite3;

namespace Host {

/// Every row of this table of a damaged file that SQLite can still read, whatever pattern the damaged pages of the
/// table make, as long as a scan of the table's pages from either end, or its key index, gives the row's rowid.
std::vector<StoredRow> ReadableRows(sqlite3* database, const char* table);

/// The best row of each key that a damaged file still holds, to begin a new file with.
Engine::PreferenceStore::Changes SalvageRows(sqlite3* database, const std::filesystem::path& file);

}  // namespace Host
