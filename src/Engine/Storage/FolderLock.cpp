#include "Engine/Storage/FolderLock.h"

#include "Engine/Core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

// The lock is on the folder itself, so taking it needs no room on the disk.
FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0)
        throw Failure("cannot use the data folder {}: {}", folder.string(), std::strerror(errno));

    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_descriptor);
        throw Failure("another copy of the game is already running on the data folder {}", folder.string());
    }
}

FolderLock::~FolderLock() {
    close(m_descriptor);
}

}  // namespace Engine
