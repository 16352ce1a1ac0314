#pragma once

#include "Framework/Resources/VerInfo.h"

#include <map>

namespace ZorvikFramework {

class RemoteVersion;

/// The version lists of this device: the package's, overlaid by the cache's and by what the server announces.
class LocalVersion : public std::enable_shared_from_this<LocalVersion> {
public:
    using Groups = std::vector<std::string>;

    int ver = 0;
    std::map<std::string, VerInfo, std::less<>> groups;

    /// Reads the package's lists and then the cache's. It never calls back when the package names none of the groups.
    void BeginInit(std::function<void()> onInit, Groups wanted);
    /// Flags what the server has changed or added, and saves the lists.
    void Compare(const RemoteVersion& remote);

    /// Writes the cache's lists; a failure is logged and leaves the old ones whole.
    void Save() const;
    void SaveGroup(const std::string& group) const;

    VerInfo* Find(std::string_view group);
    /// The entries below a path of the form "group/folder/folder".
    std::vector<std::shared_ptr<ResInfo>> GetResInfoList(std::string_view path);

private:
    struct Changes {
        int Added = 0;
        int Updated = 0;
    };

    void InitEmbedVer(std::function<void()> onInitEmbed);
    void InitGroups(std::string_view text);
    void InitGroupOne(std::string_view text, VerInfo& group) const;
    void MergeLocalVer();
    bool ReadLocalVer(std::string_view text);
    void CompareGroup(const std::string& name, const RemoteVersion& remote, Changes& changes);

    Groups m_wanted;
    int m_listsAwaited = 0;
};

}  // namespace ZorvikFramework
