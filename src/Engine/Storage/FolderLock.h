#pragma once

#include <filesystem>

namespace Engine {

/// Keeps other processes out of a folder. The system lets go when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder when it is missing; throws a `Failure` when it cannot be used or is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_descriptor;
};

}  // namespace Engine
