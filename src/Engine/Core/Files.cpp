/*
 * Reads, replaces and extends whole files, telling of failure through the return value. Both ways
 * of writing go through one helper that makes the folders. Each also relies on a rename, one to
 * swap new content in, the other to move a full file away.
 */
#include "Engine/Core/Files.h"

#include <fstream>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

bool Put(const fs::path& file, std::string_view bytes, std::ios::openmode mode) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary | mode);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a full disk shows in the check below, as does a folder that could not be
    // made, through the failed open.
    stream.close();
    return !stream.fail();
}

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool Write(const fs::path& file, std::string_view bytes) {
    const fs::path aside = WithSuffix(file, ".writing");
    std::error_code error;
    if (Put(aside, bytes, std::ios::trunc)) {
        fs::rename(aside, file, error);
        if (!error)
            return true;
    }
    fs::remove(aside, error);
    return false;
}

bool AppendBounded(const fs::path& file, std::string_view bytes, std::uintmax_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // A missing file sets the error and skips this. With a limit of 100, 90 bytes plus 10 still
    // fit, plus 11 do not.
    if (!error && size + bytes.size() > maxBytes)
        fs::rename(file, WithSuffix(file, ".old"), error);
    return Put(file, bytes, std::ios::app);
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace Engine::Files
