/*
 * Decides for each resource request whether the copy at hand will do or a download must come
 * first, by looking the file up in the local version list. BeginInit has to come first, since it
 * reads that list and, on request, compares it with the server's. The loads of group files pass a
 * ResInfo method for the wanted type to LoadHeld or LoadFresh, and LoadFresh ends in LoadHeld too.
 * Direct cache access goes through CachePath instead, and deferred cache reads wait in
 * m_frameTasks for the per-frame update.
 */
#include "Framework/Resources/ResmgrNative.h"

#include "Engine/Core/Jobs.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Resources/Const.h"
#include "Framework/Resources/FileUtility.h"
#include "Framework/Resources/FrameTask.h"
#include "Framework/Resources/LocalVersion.h"
#include "Framework/Resources/RemoteVersion.h"
#include "Framework/Resources/ResPath.h"

namespace ZorvikFramework {
namespace {

constexpr float kServerSeconds = 3;  // how long the start-up waits for the server's lists

}  // namespace

// verLocal exists from the start, so lookups such as CheckGroupExist have an object to ask even
// before BeginInit. verRemote stays null until BeginRemoteInit.
ResmgrNative::ResmgrNative()
    : localurl("file://" + FileUtility::GetStreamingFolder()),
      cacheurl(FileUtility::GetWritablePath("vercache")),
      verLocal(std::make_shared<LocalVersion>()) {}

ResmgrNative::~ResmgrNative() = default;

void ResmgrNative::BeginInit(std::string remoteUrl, OnInit onInit, Groups groups, int maxTasks, bool checkServer) {
    GameLog::Info("Resmgr Native Remote Url \n {} \nTaskMaxCount {}  CheckRemote {}", remoteUrl, maxTasks, checkServer);
    remoteurl = std::move(remoteUrl);
    taskMaxCount = maxTasks;
    checkRemote = checkServer;
    // A timer left over from an earlier start-up would otherwise still call that start-up's
    // onInit.
    m_serverTimeout.Stop();

    verLocal = std::make_shared<LocalVersion>();
    // The lambda keeps its own copies of onInit and groups, because the server's lists are asked
    // for only once the local ones have been read.
    const auto onInitLocal = [this, onInit, groups] {
        GameLog::Debug("(ver)onInitLocal");
        if (checkRemote)
            BeginRemoteInit(onInit, groups);
        else
            onInit(std::nullopt);
    };
    verLocal->BeginInit(onInitLocal, groups);
}

void ResmgrNative::BeginRemoteInit(OnInit onInit, Groups groups) {
    GameLog::Debug("(ver)initRemote");
    // A timeout counts as success without a comparison: onInit gets no error. The request itself
    // is not cancelled, so an answer after 5 s is still compared, and onInit runs at 3 s and again
    // at 5 s.
    m_serverTimeout = Engine::Delay(this, kServerSeconds, [onInit] { onInit(std::nullopt); });

    verRemote = std::make_shared<RemoteVersion>();
    const auto onInitRemote = [this, onInit](const ResError& error) {
        if (!error) {
            GameLog::Debug("(ver)onInitRemote");
            m_serverTimeout.Stop();
            // The comparison comes before onInit, so a caller that is told of success can go on to
            // GetNeedDownloadRes at once.
            verLocal->Compare(*verRemote);
        }
        onInit(error);
    };
    verRemote->BeginInit(onInitRemote, std::move(groups));
}

// Collects the files marked needupdate, in the order of the given groups. An unknown group adds
// nothing, and a group named twice adds its files twice.
std::vector<std::shared_ptr<ResInfo>> ResmgrNative::GetNeedDownloadRes(const Groups& groups) const {
    std::vector<std::shared_ptr<ResInfo>> files;
    for (const std::string& name : groups) {
        if (const VerInfo* group = verLocal->Find(name)) {
            std::ranges::copy_if(group->listfiles(), std::back_inserter(files), [](const auto& file) {
                return file->needupdate && file->FileName() != "Thumbs.db" && file->FileName() != "thumbs.db";
            });
        }
    }
    return files;
}

// Null stands for an unknown group as well as for an unlisted path. The group is checked first
// because Find gives null for an unknown one, which must not be dereferenced.
std::shared_ptr<ResInfo> ResmgrNative::GetResInfo(Text group, Text path) const {
    return CheckGroupExist(group) ? verLocal->Find(group)->Find(path) : nullptr;
}

bool ResmgrNative::CheckGroupExist(Text group) const {
    return verLocal->Find(group) != nullptr;
}

// Being listed is not enough: a file in the state ResState_UseRemote is known but not held. A held
// file counts even when needupdate is set, which LoadFresh tests separately.
bool ResmgrNative::CheckFileExist(Text group, Text path) const {
    const auto file = GetResInfo(group, path);
    return file && file->state != ResState_UseRemote;
}

bool ResmgrNative::CheckFileExistCache(Text group, Text path) const {
    // Asks the disk and not the version lists. Group and path are normalised as one string, so a
    // file without an extension gets its group in lower case too: "Main" and "Song" give
    // "main/song", but "Main" and "Song.png" give "Main/Song.png".
    return FileUtility::IsFileExist(cacheurl + "/" + ResPath::Normalise(group + "/" + path), true);
}

// The common end of the group loads: `load` names the ResInfo method that reads the file as a T.
// For a file that is not held, onLoad runs before this returns, so callers must be ready for an
// immediate answer.
template <class T>
void ResmgrNative::LoadHeld(Text group, Text path, Text tag, OnLoaded<T> onLoad,
                            void (ResInfo::*load)(Text, OnLoaded<T>)) {
    if (CheckFileExist(group, path))
        std::invoke(load, GetResInfo(group, path), tag, std::move(onLoad));
    else
        onLoad({}, tag);
}

template <class T>
void ResmgrNative::LoadFresh(Text group, Text path, Text tag, OnLoaded<T> onLoad,
                             void (ResInfo::*load)(Text, OnLoaded<T>), Progress onProgress) {
    // A held file is current only while needupdate is unset. The tests for the group and the path
    // match those on which Download throws; here they lead to LoadHeld instead, so a bad request
    // gets an answer and no exception.
    const bool isCurrent = CheckFileExist(group, path) && !GetResInfo(group, path)->needupdate;
    if (isCurrent || !CheckGroupExist(group) || !ResPath::IsSafe(path))
        return LoadHeld(group, path, tag, onLoad, load);

    // Group, path and tag are references, and the capture by value copies the strings, which the
    // callback needs long after the caller's own may be gone. The error is ignored on purpose of
    // the fallback: LoadHeld serves whatever copy is held by then, or answers empty.
    const auto then = [=, this](ResInfo&, const ResError&) { LoadHeld(group, path, tag, onLoad, load); };
    Download(group, path, then, std::move(onProgress));
}

void ResmgrNative::LoadTextAsset(Text group, Text path, Text tag, OnLoaded<std::string> onLoad) {
    LoadHeld(group, path, tag, onLoad, &ResInfo::BeginLoadTextAsset);
}

void ResmgrNative::LoadAssetData(Text group, Text path, Text tag, OnLoaded<std::string> onLoad) {
    LoadHeld(group, path, tag, onLoad, &ResInfo::BeginLoadAssetData);
}

void ResmgrNative::LoadAssetBundle(Text group, Text path, Text tag, OnLoaded<BundlePtr> onLoad) {
    LoadHeld(group, path, tag, onLoad, &ResInfo::BeginLoadAssetBundle);
}

void ResmgrNative::LoadAssetTextAsync(Text group, Text path, Text tag, OnLoaded<std::string> onLoad,
                                      Progress onProgress) {
    LoadFresh(group, path, tag, onLoad, &ResInfo::BeginLoadTextAsset, onProgress);
}

void ResmgrNative::LoadAssetDataAsync(Text group, Text path, Text tag, OnLoaded<std::string> onLoad,
                                      Progress onProgress) {
    LoadFresh(group, path, tag, onLoad, &ResInfo::BeginLoadAssetData, onProgress);
}

void ResmgrNative::LoadAssetBundleAsync(Text group, Text path, Text tag, OnLoaded<BundlePtr> onLoad,
                                        Progress onProgress) {
    // The main group steps in only when the asked group exists, lacks the file, and the main group
    // holds it. If neither holds it, the download goes to the asked group. An unknown group is not
    // redirected and ends in an empty answer.
    const bool onlyMainGroupHoldsIt =
        CheckGroupExist(group) && !CheckFileExist(group, path) && CheckFileExist(Const::RES_GROUP, path);
    LoadFresh(onlyMainGroupHoldsIt ? Const::RES_GROUP : group, path, tag, onLoad, &ResInfo::BeginLoadAssetBundle,
              onProgress);
}

void ResmgrNative::LoadAssetImageAsync(Text group, Text path, OnLoaded<std::shared_ptr<Engine::Texture>> onLoad) {
    LoadFresh(group, path, path, onLoad, &ResInfo::BeginLoadAssetImage, {});
}

void ResmgrNative::Download(Text group, Text path, ResInfo::OnDown onDown, Progress onProgress) {
    GameLog::Debug("(ResmgrNative )  Add ResInfo  {} Path {} ", group, path);
    if (!CheckGroupExist(group) || !ResPath::IsSafe(path))
        throw Engine::Failure("'{}' is no file of a resource group '{}'", path, group);

    // The download runs through a ResInfo, so a file the group does not list yet is added to its
    // list first.
    auto file = GetResInfo(group, path);
    if (!file) {
        GameLog::Debug("remote:{} {}", group, path);
        file = verLocal->Find(group)->AddRemote(path, "", 0);
    }
    file->Download(std::move(onDown), std::move(onProgress), true);
}

// Only queues the read, which RunFrameTasks carries out in a later update. The task counts in
// taskcount now and in downloadcount when it ends.
void ResmgrNative::LoadAssetBundleFromCache(Text path, Text tag, OnLoaded<BundlePtr> onLoad) {
    const auto task = std::make_shared<FrameTaskAssetBundle>(path, tag);
    task->onload = std::move(onLoad);
    m_frameTasks.push_back(task);
    ++taskState.taskcount;
}

void ResmgrNative::LoadBytesFromCache(Text path, Text tag, OnLoaded<std::string> onLoad) {
    const auto task = std::make_shared<FrameTaskBytes>(path, tag);
    task->onload = std::move(onLoad);
    m_frameTasks.push_back(task);
    ++taskState.taskcount;
}

// LoadFromCacheDirect and SaveToCache both get their path here, so one such as "../x" throws
// before the disk is touched.
std::string ResmgrNative::CachePath(Text path) const {
    if (!ResPath::IsSafe(path))
        throw Engine::Failure("'{}' lies outside the cache", path);
    return cacheurl + "/" + ResPath::Normalise(path);
}

std::string ResmgrNative::LoadFromCacheDirect(Text path) const {
    if (auto bytes = FileUtility::LoadFile(CachePath(path), true))
        return std::move(*bytes);
    throw Engine::Failure("the cache has no '{}'", path);
}

void ResmgrNative::SaveToCache(Text path, std::string_view data) const {
    FileUtility::SaveFile(data, CachePath(path), true);
}

void ResmgrNative::PreLoadObject(Text path, Callback<Ref<Object>> callback) {
    ++m_templatesRequested;
    // The template is stored before the callback runs, so GetModel already finds it from inside
    // the callback. The loaded count rises only after the callback has returned.
    const auto deliver = [this, path, callback] {
        callback(m_templates[path] = Engine::FindTemplate(path));
        ++m_templatesLoaded;
    };
    // A known path is answered before this returns, any other one from a posted job. Both look the
    // template up again and refresh the stored entry.
    if (m_templates.contains(path))
        deliver();
    else
        Engine::Jobs::Post(this, deliver);
}

Ref<Object> ResmgrNative::GetModel(Text path) const {
    return m_templates.contains(path) ? m_templates.at(path) : nullptr;
}

}  // namespace ZorvikFramework
