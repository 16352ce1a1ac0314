#pragma once

#include "Framework/Framework.h"
#include "Services/Analytics/EventMap.h"

/// The SDK for app analytics, remote configuration and stored objects. It writes "analytics/cloud.jsonl".
class CloudSdk {
public:
    // Its standard parameters.
    static constexpr const char* kValue = "value";
    static constexpr const char* kCurrency = "currency";

    enum class FetchStatus { Success, Failure, Throttled };
    struct RemoteConfig {
        FetchStatus Status = FetchStatus::Failure;
        std::map<std::string, std::string> Values;
    };

    /// It depends on a folder that it can write to. These two may block, and may run on any thread.
    static bool CheckDependencies();
    static void FixDependencies();

    static void LogEvent(std::string_view name, const EventMap& parameters);
    /// Empty when the installation has no storage.
    static std::string DownloadUrl(std::string_view path);
    static void FetchRemoteConfig(Callback<const RemoteConfig&> done);
};
