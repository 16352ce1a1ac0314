/*
 * Runs the requests for addresses, a limited number at a time, and the frame tasks, both driven by
 * Update once a frame. Load puts a request into m_queue and m_tasksByUrl, RunQueue moves it from
 * the queue to a runner, and HandOver removes it and calls back. An address stays in m_tasksByUrl
 * while it is queued or running, which is how duplicates are noticed and how Update knows that all
 * requests are done. Callbacks may change these containers, so the loops walk over copies.
 */
#include "Data/DataManager.h"
#include "Engine/Core/Encoding.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Resources/DownTaskRunner.h"
#include "Framework/Resources/FrameTask.h"
#include "Framework/Resources/ResPath.h"
#include "Framework/Resources/ResmgrNative.h"

namespace ZorvikFramework {

void ResmgrNative::LoadFromStreamingAssets(Text path, Text tag, DownTask::OnLoad onLoad) {
    Load({localurl + "/" + path, path, tag, std::move(onLoad)});
}

void ResmgrNative::LoadFromStreamingAssetsCache(Text path, Text tag, DownTask::OnLoad onLoad) {
    // cacheurl is a bare path and needs a scheme here, whereas localurl already carries one.
    Load({"file:///" + cacheurl + "/" + path, path, tag, std::move(onLoad)});
}

std::string ResmgrNative::RemoteAddress(Text path) const {
    return Engine::ReplaceAll(remoteurl, "{0}", Engine::Encoding::UrlPath(ResPath::Normalise(path)));
}

void ResmgrNative::LoadFromRemote(Text path, Text tag, DownTask::OnLoad onLoad, Progress onProgress, bool download,
                                  DownTask::Check check) {
    // The request is listed under the address of the normal form, so "a\b.png" and "a/b.png" count
    // as one request.
    const std::string normal = ResPath::Normalise(path);
    if (normal.find("HotSongData") != std::string::npos)
        DataManager::SongListRedPoint = true;

    const std::string url = RemoteAddress(normal);
    GameLog::Debug("(ResmgrNative)Request url {}", url);
    Load({url, normal, tag, std::move(onLoad), std::move(onProgress), download, std::move(check)});
}

void ResmgrNative::Load(DownTask task) {
    if (task.download && !ResPath::IsSafe(task.path)) {
        const ResAnswer refusal{task.url, "The file would lie outside the cache"};
        return task.onload(&refusal, task.tag);
    }
    // Only requests with the download flag are checked for path and space. A refusal calls onload
    // before Load returns and queues nothing; for lack of space the answer is null, so onload must
    // accept a null pointer.
    if (task.download && !GlobalFunc::IsFreeDiskSpace()) {
        Engine::Log::Error("ResmgrNative insufficient memory :{}MB", GlobalFunc::GetFreeDiskSpace());
        return task.onload(nullptr, task.tag);
    }

    // The lookup creates an empty entry for a new address, which is filled below. For a known
    // address only the two callbacks change: the tag, the download flag and the check stay those
    // of the first request.
    std::shared_ptr<DownTask>& listed = m_tasksByUrl[task.url];
    if (listed) {
        GameLog::Debug("(ResmgrNative) 已经在下载队列{}", task.url);
        listed->onload = std::move(task.onload);
        listed->onProgress = std::move(task.onProgress);
        return;
    }
    GameLog::Debug("task {} path {} tag {}", task.url, task.path, task.tag);
    GameLog::Debug("(ResmgrNative) 加入到下载队列{}", task.url);
    listed = m_queue.emplace_back(std::make_shared<DownTask>(std::move(task)));
    ++taskState.taskcount;
}

void ResmgrNative::ClearTask() {
    for (const auto& task : std::exchange(m_queue, {}))
        m_tasksByUrl.erase(task->url);
    // Running requests without the download flag go on and still answer. The address has to leave
    // m_tasksByUrl with its runner, or later requests for it would be taken for duplicates and
    // Update would never find the map empty.
    for (const auto& runner : std::vector(m_runners)) {
        if (runner->task->download) {
            m_tasksByUrl.erase(runner->task->url);
            runner->Abort();
            std::erase(m_runners, runner);
        }
    }
}

void ResmgrNative::Update() {
    taskFinished = false;
    RunQueue();
    RunFrameTasks();
    if (m_tasksByUrl.empty()) {
        taskFinished = true;
        // The signal is emptied before it is called, so each waiter runs once and one added from
        // inside a callback is kept for the next time. Frame tasks are not waited for.
        std::exchange(m_taskFinish, {})();
    }
}

void ResmgrNative::RunQueue() {
    // Fills the free places in order of arrival: with a limit of 5, 3 running and 4 queued, two
    // start and two stay.
    for (; runnerCount() < taskMaxCount && !m_queue.empty(); m_queue.pop_front())
        m_runners.push_back(std::make_shared<DownTaskRunner>(m_queue.front(), cacheurl));

    // Any callback may queue or clear requests, so the walk is over a copy.
    for (const auto& runner : std::vector(m_runners)) {
        // A callback earlier in this walk may have cleared this runner, which the copy still
        // holds.
        if (std::ranges::count(m_runners, runner) == 0)
            continue;
        if (runner->IsDone())
            return HandOver(runner, "下载完成");  // one a frame, as an answer may be costly to take in
        if (runner->Update(Engine::Time::Delta()))
            HandOver(runner, "下载超过三次结束");
        else
            runner->task->onProgress(runner->Progress());
    }
}

// The request is taken off the lists before onload runs, so the callback can ask for the same
// address again and get a new request. `runner` must not refer to an element of m_runners itself,
// as the erase would invalidate it while `task` is still in use.
void ResmgrNative::HandOver(const std::shared_ptr<DownTaskRunner>& runner, std::string_view outcome) {
    const DownTask& task = *runner->task;
    const ResAnswer answer = runner->Conclude();
    std::erase(m_runners, runner);
    m_tasksByUrl.erase(task.url);
    ++taskState.downloadcount;

    task.onProgress(runner->Progress());
    Engine::Guard([&] { task.onload(&answer, task.tag); });
    if (task.download)
        GameLog::Debug("(GameLog)=> {} {} : {}", outcome, task.path, runner->Progress());
}

// Tasks that report Nothing are passed over, and the first with any other state ends the walk. If
// the first reports Nothing and the second Finish, the second is removed and a third waits for the
// next frame.
void ResmgrNative::RunFrameTasks() {
    for (const auto& task : std::vector(m_frameTasks)) {
        FrameState state = FrameState::Finish;  // a task that throws is over
        Engine::Guard([&] { state = task->Update(); });
        if (state == FrameState::Finish) {
            std::erase(m_frameTasks, task);
            ++taskState.downloadcount;
        }
        if (state != FrameState::Nothing)
            return;
    }
}

std::string ResmgrNative::ToString() const {
    // The task figure includes the running ones: 5 running and 3 queued show as running:5 and
    // task:8.
    return fmt::format("[ResmgrNative loading status] running:{} - task:{} - frametask:{}", runnerCount(),
                       m_tasksByUrl.size(), m_frameTasks.size());
}

}  // namespace ZorvikFramework
