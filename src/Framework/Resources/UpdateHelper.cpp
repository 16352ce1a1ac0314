/*
 * Starts the resource manager, downloads what the main group lacks and raises the finish signal.
 * The callbacks and the AwaitUpdate routine meet in `m_isWaiting`: the routine ends when the
 * downloads clear it or the time runs out. OnUpdate drives the resource manager every frame.
 */
#include "Framework/Resources/UpdateHelper.h"

#include "Framework/Core/GameLog.h"
#include "Framework/Resources/Const.h"
#include "Framework/Resources/ResmgrNative.h"

namespace ZorvikFramework {
namespace {

constexpr float kLongestWait = 5;  // seconds; downloads that take longer go on in the background

}  // namespace

void UpdateHelper::BeginUpdate(std::string remoteUrl, std::vector<std::string> resGroup, int maxTaskCount,
                               bool checkUpdate) {
    // Set before BeginInit, so that a callback that finishes at once is not overwritten.
    m_isWaiting = true;
    // The callback drops the error it is handed, so the download step runs whatever was reported.
    const Callback<const ResError&> onInit{this, [this] { DownloadMainGroup(); }};
    ResmgrNative::Instance().BeginInit(std::move(remoteUrl), onInit, std::move(resGroup), maxTaskCount, checkUpdate);
    StartRoutine(AwaitUpdate());
}

void UpdateHelper::OnUpdate() {
    ResmgrNative::Instance().Update();
}

void UpdateHelper::DownloadMainGroup() {
    const auto logFailure = [](ResInfo&, const ResError& error) {
        if (error)
            GameLog::Info(*error);
    };
    for (const auto& file : ResmgrNative::Instance().GetNeedDownloadRes({Const::RES_GROUP}))
        file->Download(logFailure, nullptr, true);

    const auto finish = [this] {
        m_isWaiting = false;
        GameLog::Debug("(ResmgrNative)Finish Update ");
    };
    ResmgrNative::Instance().WaitForTaskFinish({this, finish});
}

Engine::Routine UpdateHelper::AwaitUpdate() {
    for (float left = kLongestWait; m_isWaiting && left > 0; left -= Engine::Time::Delta())
        co_await Engine::NextFrame();
    DownLoadFinish();
}

}  // namespace ZorvikFramework
