#pragma once

#include "Framework/Framework.h"

/// The social SDK's app events. It writes "analytics/social.jsonl".
class SocialSdk {
public:
    /// Initialises the SDK when need be, then activates the app and its automatic events.
    static void Start();

    static bool IsInitialized();
    /// Finishes on a later frame.
    static void Initialize(Callback<> done);
    static void ActivateApp();
    static void SetAutoLogAppEvents(bool enabled);
    /// Dropped until the SDK is initialised.
    static void LogAppEvent(std::string_view name);
};
