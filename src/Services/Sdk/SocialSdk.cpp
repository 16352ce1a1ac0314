/*
 * Appends app events to the "social" event file once an initialised flag is set, and drops them
 * before that. Start activates at once if the flag is set; otherwise it leaves the activation to
 * the job that Initialize posts.
 */
#include "Services/Sdk/SocialSdk.h"

#include "Engine/Core/Jobs.h"
#include "Framework/Core/ForTheApp.h"
#include "Services/Sdk/EventFile.h"

namespace {

ForTheApp<bool> g_isInitialized;

void Write(std::string_view event, const EventMap& properties = {}) {
    if (*g_isInitialized)
        EventFile::Append("social", event, properties);
}

}  // namespace

void SocialSdk::Start() {
    const auto activate = [] {
        ActivateApp();
        SetAutoLogAppEvents(true);
    };
    if (IsInitialized())
        activate();
    else
        Initialize({Owner::App(), activate});
}

bool SocialSdk::IsInitialized() {
    return *g_isInitialized;
}

void SocialSdk::Initialize(Callback<> done) {
    Engine::Jobs::Post(Owner::App(), [done] {
        *g_isInitialized = true;
        // The flag must be set first, or the activation events would be dropped.
        done();
    });
}

void SocialSdk::ActivateApp() {
    Write("activate_app");
}
void SocialSdk::SetAutoLogAppEvents(bool enabled) {
    Write("auto_log_app_events", {{"enabled", enabled}});
}
void SocialSdk::LogAppEvent(std::string_view name) {
    Write(name);
}
