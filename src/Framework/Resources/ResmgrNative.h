#pragma once

#include "Framework/Core/Singleton.h"
#include "Framework/Resources/ResInfo.h"
#include "Framework/Resources/TaskState.h"

#include <deque>
#include <map>

namespace ZorvikFramework {

class DownTaskRunner;
class FrameTask;
class LocalVersion;
class RemoteVersion;

/// The resource manager of the hot update: it keeps the version lists, routes each load to the package, the cache or
/// the content server, and runs the request queue. See docs/resources.md.
///
/// Its callbacks have no owner and may come much later: they hold on to what they need, or wrap a `Callback`.
class ResmgrNative : public Singleton<ResmgrNative> {
public:
    using Groups = std::vector<std::string>;
    using OnInit = std::function<void(const ResError& error)>;
    using Progress = Callback<float>;
    using Text = const std::string&;

    std::string localurl;   // address of the package's streaming folder
    std::string cacheurl;   // path of the cache folder
    std::string remoteurl;  // address of the server's files, with "{0}" for a relative path
    int taskMaxCount = 5;
    bool checkRemote = false;
    bool taskFinished = true;
    TaskState taskState;
    std::shared_ptr<LocalVersion> verLocal;
    std::shared_ptr<RemoteVersion> verRemote;

    ResmgrNative();
    ~ResmgrNative() override;

    /// Reads the local lists and, with `checkServer`, compares the server's. Unless that has happened after 3 s,
    /// `onInit` is called then as well, so it may run twice.
    void BeginInit(std::string remoteUrl, OnInit onInit, Groups groups, int maxTasks, bool checkServer);
    /// Once a frame: the request queue, the frame tasks, and whoever waits for the queue to run empty.
    void Update();
    void WaitForTaskFinish(Callback<> finish) { m_taskFinish.Add(std::move(finish)); }
    void SetCacheUrl(std::string folder) { cacheurl = std::move(folder); }
    std::string ToString() const;

    // The version lists

    std::vector<std::shared_ptr<ResInfo>> GetNeedDownloadRes(const Groups& groups) const;
    std::shared_ptr<ResInfo> GetResInfo(Text group, Text path) const;
    bool CheckGroupExist(Text group) const;
    bool CheckResInfoExist(Text group, Text path) const { return GetResInfo(group, path) != nullptr; }
    /// Listed, and held by the package or the cache.
    bool CheckFileExist(Text group, Text path) const;
    bool CheckFileExistCache(Text group, Text path) const;

    // Files of a group that never download: one that is not held is answered at once as empty.

    void LoadTextAsset(Text group, Text path, Text tag, OnLoaded<std::string> onLoad);
    void LoadAssetData(Text group, Text path, Text tag, OnLoaded<std::string> onLoad);
    void LoadAssetBundle(Text group, Text path, Text tag, OnLoaded<BundlePtr> onLoad);

    // Files of a group that are downloaded first when missing or changed. If that fails, an old copy still serves.

    void LoadAssetTextAsync(Text group, Text path, Text tag, OnLoaded<std::string> onLoad, Progress onProgress = {});
    void LoadAssetDataAsync(Text group, Text path, Text tag, OnLoaded<std::string> onLoad, Progress onProgress = {});
    /// Falls back to the main group.
    void LoadAssetBundleAsync(Text group, Text path, Text tag, OnLoaded<BundlePtr> onLoad, Progress onProgress = {});
    /// The tag is the path.
    void LoadAssetImageAsync(Text group, Text path, OnLoaded<std::shared_ptr<Engine::Texture>> onLoad);
    /// Lists the file when the group does not. Throws for an unknown group, or a path that leaves its folder.
    void Download(Text group, Text path, ResInfo::OnDown onDown, Progress onProgress = {});

    // The request queue

    void LoadFromStreamingAssets(Text path, Text tag, DownTask::OnLoad onLoad);
    void LoadFromStreamingAssetsCache(Text path, Text tag, DownTask::OnLoad onLoad);
    void LoadFromRemote(Text path, Text tag, DownTask::OnLoad onLoad, Progress onProgress = {}, bool download = false,
                        DownTask::Check check = {});
    std::string RemoteAddress(Text path) const;
    /// An address that is already in the queue is not asked for twice: the new callbacks replace the old.
    void Load(DownTask task);
    /// Drops the queued requests and the running downloads, without calling back.
    void ClearTask();
    int taskCount() const { return static_cast<int>(m_queue.size()); }
    int runnerCount() const { return static_cast<int>(m_runners.size()); }

    // The cache, by relative path. The direct read and write throw when they fail.

    void LoadAssetBundleFromCache(Text path, Text tag, OnLoaded<BundlePtr> onLoad);
    void LoadBytesFromCache(Text path, Text tag, OnLoaded<std::string> onLoad);
    std::string LoadFromCacheDirect(Text path) const;
    void SaveToCache(Text path, std::string_view data) const;

    // Templates, loaded ahead of their use

    void LoadStart() { m_templatesRequested = m_templatesLoaded = 0; }
    void PreLoadObject(Text path, Callback<Ref<Object>> callback);
    Ref<Object> GetModel(Text path) const;

private:
    void BeginRemoteInit(OnInit onInit, Groups groups);
    template <class T>
    void LoadHeld(Text group, Text path, Text tag, OnLoaded<T> onLoad, void (ResInfo::*load)(Text, OnLoaded<T>));
    template <class T>
    void LoadFresh(Text group, Text path, Text tag, OnLoaded<T> onLoad, void (ResInfo::*load)(Text, OnLoaded<T>),
                   Progress onProgress);
    std::string CachePath(Text path) const;

    void RunQueue();
    void HandOver(const std::shared_ptr<DownTaskRunner>& runner, std::string_view outcome);
    void RunFrameTasks();

    std::deque<std::shared_ptr<DownTask>> m_queue;
    std::vector<std::shared_ptr<DownTaskRunner>> m_runners;
    std::map<std::string, std::shared_ptr<DownTask>> m_tasksByUrl;  // queued or running
    std::vector<std::shared_ptr<FrameTask>> m_frameTasks;
    Signal<> m_taskFinish;
    Engine::RoutineHandle m_serverTimeout;

    std::map<std::string, Ref<Object>> m_templates;
    int m_templatesRequested = 0;
    int m_templatesLoaded = 0;
};

}  // namespace ZorvikFramework
