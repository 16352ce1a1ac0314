/*
 * Brings up the cloud SDK and gates access to it through cloudStatus. OnCreate runs the dependency
 * check as a job, whose result moves the status from INIT to READY or FAILED. Until it is READY,
 * events are dropped and download addresses are empty.
 */
#include "Services/Analytics/CloudSdkMgr.h"

#include "Engine/Core/Jobs.h"
#include "Framework/Core/GameLog.h"
#include "Services/Analytics/RemoteData.h"
#include "Services/Sdk/CloudSdk.h"

REGISTER_COMPONENT(CloudSdkMgr);

void CloudSdkMgr::OnCreate() {
    Instance = this;
    const auto checkAndFix = [] {
        if (!CloudSdk::CheckDependencies())
            CloudSdk::FixDependencies();
        // Checked again after a repair, since this answer alone decides between READY and FAILED.
        return CloudSdk::CheckDependencies();
    };
    Engine::Jobs::Run(this, checkAndFix, [this](bool areAvailable) { OnDependenciesChecked(areAvailable); });
}

void CloudSdkMgr::OnDependenciesChecked(bool areAvailable) {
    if (areAvailable)
        return Initialize();
    cloudStatus = CloudStatus::FAILED;
    GameLog::Error("(CloudSdkMgr) The SDK's dependencies are not available");
    // Ends the remote data load on this path, where the SDK will not become ready.
    RemoteData::EndLoad();
}

void CloudSdkMgr::Initialize() {
    cloudStatus = CloudStatus::READY;
    GameLog::Debug("(CloudSdkMgr) Ready");
}

void CloudSdkMgr::LogEvent(std::string_view name, const EventMap& parameters) {
    if (IsReady())
        CloudSdk::LogEvent(name, parameters);
}

std::string CloudSdkMgr::GetDownloadUrl(std::string_view path) {
    return IsReady() ? CloudSdk::DownloadUrl(path) : "";
}
