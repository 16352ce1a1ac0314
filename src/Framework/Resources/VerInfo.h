#pragma once

#include "Framework/Resources/ResInfo.h"
#include "Framework/Resources/VersionLists.h"

#include <filesystem>
#include <unordered_map>

namespace ZorvikFramework {

/// One resource group as this device knows it.
class VerInfo {
public:
    std::string groupname;
    std::string grouppath;
    std::string grouphash;
    int groupfilecount = 0;
    int listverid = 0;

    VerInfo(std::string name, std::string path, std::string hash, int fileCount);

    /// The group's folder.
    std::string group() const { return grouppath + groupname; }
    /// In the order in which they were first listed.
    const std::vector<std::shared_ptr<ResInfo>>& listfiles() const { return m_files; }
    std::shared_ptr<ResInfo> Find(std::string_view name) const;

    /// Lists a file of the package, in place of any entry of that name.
    std::shared_ptr<ResInfo> Put(std::string_view name, std::string hash, int size);
    /// Lists and counts a file that only the server has.
    std::shared_ptr<ResInfo> AddRemote(std::string_view name, std::string hash, int size);

    bool SaveLocal(const std::filesystem::path& filename) const;
    /// False when the file is missing, damaged or lists nothing.
    bool ReadLocal(const std::filesystem::path& filename);

private:
    std::vector<std::shared_ptr<ResInfo>> m_files;
    std::unordered_map<std::string, std::size_t> m_indexByName;
};

}  // namespace ZorvikFramework
