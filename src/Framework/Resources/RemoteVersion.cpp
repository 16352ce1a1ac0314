/*
 * Fetches the server's list of all groups, then the lists of those wanted groups that are newer
 * than the device's. m_listsAwaited counts the open requests, and the answer that brings it to 0
 * calls m_onload. Versions are compared with ResmgrNative's verLocal, so the local lists must be
 * loaded first. The request callbacks hold a shared pointer to this object, which must therefore
 * be owned by one.
 */
#include "Framework/Resources/RemoteVersion.h"

#include "Framework/Core/GameLog.h"
#include "Framework/Resources/Const.h"
#include "Framework/Resources/LocalVersion.h"
#include "Framework/Resources/ResmgrNative.h"

namespace ZorvikFramework {

void RemoteVersion::BeginInit(std::function<void(const ResError&)> onload, std::vector<std::string> wanted) {
    m_onload = std::move(onload);
    m_wanted = std::move(wanted);
    ResmgrNative::Instance().LoadFromRemote(
        Const::RES_BASE + "/" + Const::FILE_VERSION, "",
        [self = shared_from_this()](const auto* request, const auto&) { self->OnAllGroups(*request); });
}

void RemoteVersion::OnAllGroups(const ResAnswer& request) {
    if (request.Error)
        return m_onload(request.Error);
    if (request.Body.empty())
        return m_onload(std::nullopt);
    if (!ReadVerAll(request.Body))
        return m_onload("The server's list of groups cannot be read");

    for (const std::string& name : m_wanted)
        RequestIfChanged(name);
    // Nothing was requested, so no later answer will report the end. Answers must arrive after the
    // loop above, or m_onload could run twice.
    if (m_listsAwaited == 0)
        m_onload(std::nullopt);
}

bool RemoteVersion::ReadVerAll(std::string_view text) {
    const auto list = AllGroupsList::Parse(text);
    if (!list)
        return false;
    ver = list->Version;
    // Filled by position, so the order must match the members of Group.
    for (const AllGroupsList::Row& row : list->Rows)
        groups[row.Name] = {row.Name, row.Path, row.Hash, row.FileCount, 0, {}, false};
    return true;
}

void RemoteVersion::RequestIfChanged(const std::string& name) {
    const auto served = groups.find(name);
    if (served == groups.end())
        return GameLog::Warn("(ver)指定的group:{} 在资源服务器上不存在", name);

    ResmgrNative& manager = ResmgrNative::Instance();
    // With the server at 12, a group at 12 or 13 is skipped and one at 11 is fetched, as is one
    // that the device lacks.
    if (const VerInfo* local = manager.verLocal->Find(name); local && ver <= local->listverid)
        return GameLog::Debug("(ver)group未改变:{}", name);

    ++m_listsAwaited;
    manager.LoadFromRemote(served->second.group() + ".ver.txt", name,
                           [self = shared_from_this()](const auto* request, const std::string& group) {
                               self->OnGroupList(*request, self->groups[group]);
                           });
}

void RemoteVersion::OnGroupList(const ResAnswer& request, Group& group) {
    group.failed = request.Error || !Read(request.Body, group);
    if (group.failed)
        GameLog::Warn("下载{}错误", request.Url);

    // The countdown sits in this log call's argument, so the call cannot be dropped without moving
    // it. Failed lists count too.
    GameLog::Debug("groupcount={}|{}", --m_listsAwaited, group.groupname);
    if (m_listsAwaited == 0)
        m_onload(std::nullopt);
}

bool RemoteVersion::Read(std::string_view text, Group& group) const {
    auto list = GroupList::Parse(text, GroupList::Copy::Published);
    if (!list)
        return false;

    GameLog::Debug("Remote Version 匹配:{}", group.groupname);
    group.ver = list->Version;
    group.filecount = list->FileCount;
    group.files = std::move(list->Rows);
    if (group.ver != ver)
        GameLog::Debug("ver 不匹配:{}", group.groupname);
    if (group.filecount != std::ssize(group.files))
        GameLog::Debug("FileCount 不匹配:{}", group.groupname);
    return true;
}

}  // namespace ZorvikFramework
