/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it on
 * destruction.
 */
#include "Support/TempFolder.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <cstdlib>

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so the string has to be writable and holds the real path
    // afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "longlocks-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Engine::Failure("cannot make a folder like {}", pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view bytes) const {
    if (!Engine::Files::Write(m_path / name, bytes))
        throw Engine::Failure("cannot write {}", (m_path / name).string());
    return m_path / name;
}
