/*
 * Answers lookups of content files from an index in memory. `Mount`, or else the first lookup,
 * fills it by walking the folder; `Find` turns a path into a file, and `Exists` and `Read` go
 * through `Find`. One mutex guards the index and is not recursive, so nothing that already holds
 * it may call these functions.
 */
#include "Engine/Core/Package.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

#include <map>
#include <mutex>

namespace Engine::Package {
namespace {

namespace fs = std::filesystem;

struct Index {
    std::mutex Mutex;  // workers look files up too
    fs::path Folder;
    std::map<std::string, fs::path, std::less<>> Files;  // by lower-case path, with the extension and without
};

Index& TheIndex() {
    static Index index;
    return index;
}

std::string WithoutExtension(fs::path path) {
    return path.replace_extension().generic_string();
}

void Scan(Index& index, const fs::path& folder) {
    index.Folder = folder;
    index.Files.clear();
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (!entry.is_regular_file(ignored))
            continue;
        const fs::path relative = entry.path().lexically_relative(folder);
        // A full name overwrites while a short one only fills a gap: "Art/Tree.png" gets
        // "art/tree.png" and "art/tree", but a file named just "Art/Tree" takes "art/tree" for
        // itself in whatever order the two are met.
        index.Files[ToLower(relative.generic_string())] = relative;
        index.Files.try_emplace(ToLower(WithoutExtension(relative)), relative);
    }
}

std::unique_lock<std::mutex> LockMounted(Index& index) {
    std::unique_lock lock(index.Mutex);
    // An empty `Folder` means that nothing has been scanned yet. The lock is still held on return,
    // so the caller reads the index that was checked here.
    if (index.Folder.empty())
        Scan(index, Files::ProgramFolder() / "package");
    return lock;
}

}  // namespace

void Mount(const fs::path& folder) {
    if (std::error_code ignored; !fs::is_directory(folder, ignored))
        throw Failure("The game's content is missing: there is no folder {}", folder.string());
    const std::lock_guard lock(TheIndex().Mutex);
    Scan(TheIndex(), folder);
}

const fs::path& Folder() {
    const auto lock = LockMounted(TheIndex());
    return TheIndex().Folder;
}

std::optional<fs::path> Find(std::string_view path) {
    Index& index = TheIndex();
    const auto lock = LockMounted(index);
    const auto found = index.Files.find(ToLower(path));
    return found == index.Files.end() ? std::nullopt : std::optional(index.Folder / found->second);
}

bool Exists(std::string_view path) {
    return Find(path).has_value();
}

std::optional<std::string> Read(std::string_view path) {
    const std::optional<fs::path> file = Find(path);
    return file ? Files::Read(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    Index& index = TheIndex();
    const auto lock = LockMounted(index);
    // The closing slash keeps "art" from matching "artists/a.png"; an empty folder gives an empty
    // prefix, which matches everything.
    const std::string prefix = ToLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    // A file with an extension is met under both its keys; the set merges them.
    std::set<std::string> paths;
    for (auto each = index.Files.lower_bound(prefix); each != index.Files.end() && each->first.starts_with(prefix);
         ++each)
        paths.insert(WithoutExtension(each->second));
    return {paths.begin(), paths.end()};
}

}  // namespace Engine::Package
