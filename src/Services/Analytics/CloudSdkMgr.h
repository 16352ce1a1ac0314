#pragma once

#include "Framework/Framework.h"
#include "Services/Analytics/EventMap.h"

/// Starts the cloud SDK, and keeps events away from it until it is ready.
class CloudSdkMgr : public Engine::Component {
public:
    enum class CloudStatus { INIT, READY, FAILED };

    static inline Ref<CloudSdkMgr> Instance;
    CloudStatus cloudStatus = CloudStatus::INIT;

    static bool IsReady() { return Instance && Instance->cloudStatus == CloudStatus::READY; }
    /// Dropped, not queued, while the SDK is not ready.
    static void LogEvent(std::string_view name, const EventMap& parameters = {});
    /// The address of a stored object; empty while there is no storage.
    static std::string GetDownloadUrl(std::string_view path);

private:
    void OnCreate() override;
    void OnDependenciesChecked(bool areAvailable);
    void Initialize();
};
