#pragma once

#include "Framework/Resources/DownTask.h"
#include "Framework/Resources/VersionLists.h"

#include <map>
#include <memory>

namespace ZorvikFramework {

/// The content server's version lists, fetched for one comparison.
class RemoteVersion : public std::enable_shared_from_this<RemoteVersion> {
public:
    struct Group {
        std::string groupname;
        std::string grouppath;
        std::string hash;
        int filecount = 0;
        int ver = 0;
        std::vector<GroupList::Row> files;  // empty unless the group has changed
        bool failed = false;                // it has changed, but its list could not be had

        std::string group() const { return grouppath + groupname; }
    };

    int ver = 0;
    std::map<std::string, Group, std::less<>> groups;

    /// Calls back once, when every list has answered; only a failure of the list of all groups is an error.
    void BeginInit(std::function<void(const ResError&)> onload, std::vector<std::string> wanted);

private:
    void OnAllGroups(const ResAnswer& request);
    bool ReadVerAll(std::string_view text);
    void RequestIfChanged(const std::string& name);
    void OnGroupList(const ResAnswer& request, Group& group);
    bool Read(std::string_view text, Group& group) const;

    std::function<void(const ResError&)> m_onload;
    std::vector<std::string> m_wanted;
    int m_listsAwaited = 0;
};

}  // namespace ZorvikFramework
