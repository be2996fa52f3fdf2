/*
 * Creates the data folder, checks that it can be written, and holds an exclusive flock on the
 * folder itself until the descriptor is closed.
 */
#include "host/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Host {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::string cannotWrite = "Cannot write to the data folder " + folder.string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, cannotWrite);

    // A folder can't be opened for writing, so access asks instead; when it refuses, descriptor
    // stays -1 and errno holds the reason.
    if (access(folder.c_str(), W_OK | X_OK) == 0) descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), cannotWrite);

    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor doesn't run when the constructor throws.
        close(descriptor);
        throw std::runtime_error("Another copy of the game is using the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace Host
