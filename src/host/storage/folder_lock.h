#pragma once

#include <filesystem>

namespace Host {

/// Keeps a second copy of the game out of a data folder. The system lifts the lock when the process dies.
class FolderLock {
public:
    /// Creates the folder. Throws when it cannot be written, or is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace Host
