/*
 * Keeps a group's files in listing order, with an index from normalised name to position. Put is
 * the one way in, for package files, server files and rows read back from the cache, so a name
 * occurs once. SaveLocal and ReadLocal carry the group to and from the cached list.
 */
#include "Framework/Resources/VerInfo.h"

#include "Framework/Resources/FileUtility.h"
#include "Framework/Resources/ResPath.h"

namespace ZorvikFramework {

VerInfo::VerInfo(std::string name, std::string path, std::string hash, int fileCount)
    : groupname(std::move(name)), grouppath(std::move(path)), grouphash(std::move(hash)), groupfilecount(fileCount) {}

std::shared_ptr<ResInfo> VerInfo::Find(std::string_view name) const {
    const auto found = m_indexByName.find(ResPath::Normalise(name));
    return found == m_indexByName.end() ? nullptr : m_files[found->second];
}

std::shared_ptr<ResInfo> VerInfo::Put(std::string_view name, std::string hash, int size) {
    auto file = std::make_shared<ResInfo>(*this, ResPath::Normalise(name), std::move(hash), size);
    const auto [entry, isNew] = m_indexByName.emplace(file->name, m_files.size());
    // A known name keeps its place in the order and gets the new entry; holders of the old one
    // still have the old one.
    return (isNew ? m_files.emplace_back() : m_files[entry->second]) = file;
}

std::shared_ptr<ResInfo> VerInfo::AddRemote(std::string_view name, std::string hash, int size) {
    const auto file = Put(name, std::move(hash), size);
    file->state = ResState_UseRemote;
    file->needupdate = true;
    ++groupfilecount;
    return file;
}

bool VerInfo::SaveLocal(const std::filesystem::path& filename) const {
    std::string text = fmt::format("Ver:{}|FileCount:{}\n", listverid, groupfilecount);
    for (const auto& file : m_files)
        text += file->ToString() + "\n";
    return FileUtility::SafeWriteAllText(filename, text);
}

bool VerInfo::ReadLocal(const std::filesystem::path& filename) {
    const auto list = GroupList::Parse(FileUtility::LoadFile(filename, true).value_or(""), GroupList::Copy::Cached);
    // Nothing has been changed yet, so a failed read leaves the group as it was.
    if (!list || list->Rows.empty())
        return false;

    listverid = list->Version;
    groupfilecount = list->FileCount;
    for (const GroupList::Row& row : list->Rows) {
        // Put rather than AddRemote, because the header's count already includes the server's
        // files.
        const auto file = Put(row.Name, row.Hash, row.Size);
        // One number carries both values: the remainder is the state, and reaching
        // ResState_NeedUpdate means the update flag was set.
        file->state = static_cast<ResState>(row.State % ResState_NeedUpdate);
        file->needupdate = row.State >= ResState_NeedUpdate;
    }
    return true;
}

}  // namespace ZorvikFramework
