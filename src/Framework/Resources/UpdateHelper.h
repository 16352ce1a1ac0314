#pragma once

#include "Framework/Core/MonoSingleton.h"

namespace ZorvikFramework {

/// Runs the start-up's hot update, and pumps the resource manager for as long as the app runs.
class UpdateHelper : public MonoSingleton<UpdateHelper> {
public:
    /// Raised once for each `BeginUpdate`, after 5 s at the latest.
    Signal<> OnDownLoadFinish;

    /// `remoteUrl` has "{0}" where a file's relative path goes; without `checkUpdate` the server's lists are not read.
    void BeginUpdate(std::string remoteUrl, std::vector<std::string> resGroup, int maxTaskCount, bool checkUpdate);
    void DownLoadFinish() { OnDownLoadFinish(); }

private:
    void OnUpdate() override;

    void DownloadMainGroup();
    Engine::Routine AwaitUpdate();

    bool m_isWaiting = false;
};

}  // namespace ZorvikFramework
