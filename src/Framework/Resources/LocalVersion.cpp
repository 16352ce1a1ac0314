/*
 * Builds the device's version lists in layers and writes them back to the cache folder. BeginInit
 * asks for the package's list of groups, then for the list of each wanted group found there; once
 * the last has answered, the cached lists are laid over them. Compare then flags what the server's
 * lists change, so BeginInit must have finished before it. These steps share the `groups` map, and
 * Save writes only the groups named in m_wanted, which BeginInit sets.
 */
#include "Framework/Resources/LocalVersion.h"

#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Resources/Const.h"
#include "Framework/Resources/FileUtility.h"
#include "Framework/Resources/RemoteVersion.h"
#include "Framework/Resources/ResmgrNative.h"

namespace ZorvikFramework {
namespace {

/// The list of all groups is kept under the name of the cache folder, as if that were a group.
const std::string kCache = "vercache";

// "base" gives vercache/base.ver.txt in the writable folder, and kCache itself gives
// vercache/vercache.ver.txt. The result is already a full path, hence the `true` that
// MergeLocalVer passes to LoadFile.
std::string CachedList(const std::string& group) {
    return FileUtility::GetWritablePath(kCache + "/" + group + ".ver.txt");
}

/// Brings what the package lists into the cached group. The package wins only where its list is the newer.
void MergeInto(VerInfo& cached, const VerInfo& packaged) {
    for (const auto& file : packaged.listfiles()) {
        // With the cache at version 5 and the package at 7, each packaged row replaces the cached
        // one; with 7 and 5, only rows that the cache lacks are added. Both cases end at 7.
        const bool isNew = !cached.Find(file->name);
        if (isNew || cached.listverid < packaged.listverid)
            cached.Put(file->name, file->hash, file->size);
        cached.groupfilecount += isNew;
    }
    GameLog::Debug("(ver)覆盖Group: {} local ver {} {}", cached.groupname, cached.listverid, packaged.listverid);
    cached.listverid = std::max(cached.listverid, packaged.listverid);
}

}  // namespace

void LocalVersion::BeginInit(std::function<void()> onInit, Groups wanted) {
    m_wanted = std::move(wanted);
    InitEmbedVer([self = shared_from_this(), onInit] {
        self->MergeLocalVer();
        onInit();
    });
}

void LocalVersion::InitEmbedVer(std::function<void()> onInitEmbed) {
    const auto onGroupList = [self = shared_from_this(), onInitEmbed](const auto* request, const std::string& group) {
        // The request's tag brings the group's name back. Only groups that Find knew were asked
        // for, so the result is dereferenced without a test.
        self->InitGroupOne(request->Body, *self->Find(group));
        if (--self->m_listsAwaited > 0)
            return;
        GameLog::Debug("(ver)InitEmbedVer LoadFinish.");
        onInitEmbed();
    };
    const auto onAllGroups = [self = shared_from_this(), onInitEmbed, onGroupList](const auto* request, const auto&) {
        if (request->Error)
            return onInitEmbed();
        self->InitGroups(request->Body);
        for (const std::string& name : self->m_wanted) {
            if (const VerInfo* group = self->Find(name)) {
                // Counted before the request is sent. The count must not reach 0 inside this loop,
                // so the answers have to come later.
                ++self->m_listsAwaited;
                ResmgrNative::Instance().LoadFromStreamingAssets(group->group() + ".ver.txt", name, onGroupList);
            }
        }
    };
    ResmgrNative::Instance().LoadFromStreamingAssets(Const::RES_BASE + "/" + Const::FILE_VERSION, "", onAllGroups);
}

void LocalVersion::InitGroups(std::string_view text) {
    const auto list = AllGroupsList::Parse(text);
    if (!list)
        return GameLog::Error("(ver)The package's list of groups cannot be read");
    ver = list->Version;
    for (const AllGroupsList::Row& row : list->Rows)
        groups.insert_or_assign(row.Name, VerInfo(row.Name, row.Path, row.Hash, row.FileCount));
}

// A wrong hash, version or file count is only logged and the rows are still taken; a list that
// cannot be parsed adds none.
void LocalVersion::InitGroupOne(std::string_view text, VerInfo& group) const {
    if (HashOf(text) != group.grouphash)
        GameLog::Debug("(Ver)hash 不匹配:{}", group.groupname);
    const auto list = GroupList::Parse(text, GroupList::Copy::Published);
    if (!list)
        return GameLog::Error("(ver)The package's list of {} cannot be read", group.groupname);

    group.listverid = list->Version;
    if (list->Version != ver)
        GameLog::Debug("版本不匹配:{}", group.groupname);
    if (list->FileCount != group.groupfilecount)
        GameLog::Debug("文件数量不匹配:{}", group.groupname);
    for (const GroupList::Row& row : list->Rows)
        group.Put(row.Name, row.Hash, row.Size);
}

void LocalVersion::MergeLocalVer() {
    if (const auto text = FileUtility::LoadFile(CachedList(kCache), true)) {
        if (ReadLocalVer(*text))
            return;
        GameLog::Error("ReadLocalVer---------------------Error: the list is damaged");
    }
    // Reached when there is no cached list or it is damaged: the packaged lists then become the
    // cached ones.
    Save();
}

bool LocalVersion::ReadLocalVer(std::string_view text) {
    const auto list = AllGroupsList::Parse(text);
    if (!list)
        return false;
    if (list->Version != ver)
        GameLog::Debug("{}", list->Version < ver ? "(ver)储存版本旧了,使用嵌入" : "(ver)储存版本新，覆盖嵌入");

    for (const AllGroupsList::Row& row : list->Rows) {
        VerInfo* packaged = Find(row.Name);
        VerInfo cached(row.Name, packaged ? packaged->grouppath : row.Path, row.Hash, row.FileCount);
        // The null test comes first because the merge below dereferences `packaged`. A skipped
        // group keeps its packaged entries.
        if (!packaged || !cached.ReadLocal(CachedList(row.Name))) {
            GameLog::Debug("Group读取失败:{}", row.Name);
            continue;
        }
        MergeInto(cached, *packaged);
        *packaged = std::move(cached);
    }
    return true;
}

void LocalVersion::Compare(const RemoteVersion& remote) {
    for (const auto& [name, group] : remote.groups)
        GameLog::Debug("(ver)Server Down File--- Count = {}, Hash = {}, Ver = {}", group.filecount, group.hash,
                       group.ver);
    for (const auto& [name, group] : groups)
        GameLog::Debug("(ver)Local File--- Count = {}, Hash = {}, Ver = {}", group.groupfilecount, group.grouphash,
                       group.listverid);

    ver = remote.ver;
    Changes changes;
    for (const std::string& name : m_wanted)
        CompareGroup(name, remote, changes);
    GameLog::Debug("(ver)Addcount:{},Updatecount:{}", changes.Added, changes.Updated);
    Save();
}

void LocalVersion::CompareGroup(const std::string& name, const RemoteVersion& remote, Changes& changes) {
    const auto served = remote.groups.find(name);
    if (served == remote.groups.end()) {
        if (!Find(name))
            GameLog::Warn("group:{} 在服务器和本地均不存在", name);
        return;
    }

    // A group that only the server knows starts as an empty one, so each file in its fetched list
    // counts as added.
    VerInfo& local = groups.try_emplace(name, name, "", "", 0).first->second;
    // A group whose list did not arrive keeps its version, so that the next launch asks for it again.
    if (served->second.failed || remote.ver < local.listverid)
        return;
    local.grouphash = served->second.hash;
    local.listverid = remote.ver;

    // An unchanged group arrives without rows, so nothing happens to its files here. If the device
    // has a and b, and the server lists a with a new hash and c, then a is flagged, c is added and
    // b stays.
    for (const GroupList::Row& row : served->second.files) {
        const auto file = local.Find(row.Name);
        if (!file) {
            local.AddRemote(row.Name, row.Hash, row.Size);
            ++changes.Added;
        } else if (file->hash != row.Hash || file->size != row.Size) {
            // ResInfo checks a download against these values, so they must be the server's before
            // the file is fetched.
            file->hash = row.Hash;
            file->size = row.Size;
            file->needupdate = true;
            ++changes.Updated;
        }
    }
}

// Writes nothing when disk space is short. Otherwise the group lists go first and the list that
// names them last.
void LocalVersion::Save() const {
    GameLog::Error("SaveLocal");
    if (!GlobalFunc::IsFreeDiskSpace())
        return GameLog::Error("VersionInfoLocal insufficient memory :{}MB", GlobalFunc::GetFreeDiskSpace());

    AllGroupsList list{ver, {}};
    for (const std::string& name : m_wanted) {
        const auto found = groups.find(name);
        if (found == groups.end()) {
            GameLog::Warn("指定的Group:{} 不存在于版本库中，无法保存", name);
            continue;
        }
        const VerInfo& group = found->second;
        group.SaveLocal(CachedList(name));
        list.Rows.push_back({group.groupname, group.grouppath, group.grouphash, group.groupfilecount});
    }
    if (FileUtility::SafeWriteAllText(CachedList(kCache), list.ToString()))
        GameLog::Debug("(ver)SaveLocalVer 生成全部信息");
}

void LocalVersion::SaveGroup(const std::string& group) const {
    if (const auto found = groups.find(group); found != groups.end())
        found->second.SaveLocal(CachedList(group));
}

VerInfo* LocalVersion::Find(std::string_view group) {
    const auto found = groups.find(group);
    // A std::map keeps its nodes in place, so the pointer survives later insertions.
    return found == groups.end() ? nullptr : &found->second;
}

std::vector<std::shared_ptr<ResInfo>> LocalVersion::GetResInfoList(std::string_view path) {
    const std::vector<std::string> elements = ResInfo::GetPathList(path);
    const VerInfo* group = Find(elements.front());
    if (!group) {
        GameLog::Debug("path err{}", path);
        return {};
    }

    std::vector<std::shared_ptr<ResInfo>> files;
    for (const auto& file : group->listfiles()) {
        const std::vector<std::string> own = file->PathList();
        // Whole folder names are compared: "base/ui/icons" takes ui/icons/a.png but not
        // ui/iconset/b.png, and "base" alone takes every file of the group. A file name with fewer
        // parts than the path fails.
        if (std::mismatch(elements.begin() + 1, elements.end(), own.begin(), own.end()).first == elements.end())
            files.push_back(file);
    }
    return files;
}

}  // namespace ZorvikFramework
