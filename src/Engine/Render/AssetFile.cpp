/*
 * Finds asset data by path, first as a file and then as an entry of the parent file, loading files
 * through a cache.
 */
#include "Engine/Render/AssetFile.h"

#include "Engine/Core/Package.h"
#include "Engine/Core/Strings.h"

#include <map>

namespace Engine {
namespace {

// A missing file is cached as empty data, so it isn't looked for again. References stay valid as
// the map grows, which lets FindAssetData return them.
const Data& FileData(std::string_view path) {
    static std::map<std::string, Data> files;
    const std::string key = ToLower(path);
    if (!files.contains(key))
        files[key] = Package::Exists(path) ? Data::Load(path) : Data();
    return files[key];
}

}  // namespace

const Data& FindAssetData(std::string_view path) {
    const Data& own = FileData(path);
    if (own || ParentPath(path).empty())
        return own;
    if (const Data& file = FileData(ParentPath(path)); file.IsMap()) {
        for (const auto& [name, entry] : file.Entries())
            if (EqualsIgnoreCase(name, path.substr(path.rfind('/') + 1)))
                return entry;
    }
    return own;
}

std::string_view ParentPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    return path.substr(0, slash == path.npos ? 0 : slash);
}

}  // namespace Engine
