/*
 * Records analytics events in the "tracking" event file while enabled, and keeps a small JSON
 * memory of this device across launches. That memory holds the drawn ids and the names of events
 * and user properties already recorded once; Remember is its one writer and answers whether a name
 * is new. The enabled flag starts out false, so Enable(true) must come before any event that is to
 * be kept.
 */
#include "Services/Sdk/TrackingSdk.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Framework/Core/ForTheApp.h"
#include "Services/Sdk/EventFile.h"

#include <random>

using Engine::Json;

namespace {

std::filesystem::path MemoryFile() {
    return EventFile::Folder() / "tracking-device.json";
}

/// What the SDK holds for one launch.
struct Launch {
    bool IsEnabled = false;
    bool IsAutoTracking = false;
    EventMap SuperProperties;
    /// What it knows of this device from earlier launches.
    Json Memory = Json::Parse(Engine::Files::Read(MemoryFile()).value_or("")).value_or(nullptr);
};
ForTheApp<Launch> g_launch;

Json& Memory() {
    return g_launch->Memory;
}

/// False when the name was remembered before.
bool Remember(const std::string& name, Json value = true) {
    if (Memory().Has(name))
        return false;
    // The first value stays for good. If the write fails, the name is still known for this launch.
    if (!Engine::Files::Write(MemoryFile(), Memory().Set(name, std::move(value)).Dump()))
        Engine::Log::Warning("{} cannot be written", MemoryFile().string());
    return true;
}

std::string Id(const std::string& name) {
    std::random_device entropy;  // not the game's dice, which a seed must be able to repeat
    Remember(name, fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    return Memory()[name].AsString();
}

void Write(std::string_view event, const EventMap& properties) {
    if (g_launch->IsEnabled)
        EventFile::Append("tracking", event, properties);
}

}  // namespace

void TrackingSdk::Enable(bool enabled) {
    g_launch->IsEnabled = enabled;
}
std::string TrackingSdk::DeviceId() {
    return Id("device_id");
}
std::string TrackingSdk::DistinctId() {
    return Id("distinct_id");
}
void TrackingSdk::SetSuperProperties(EventMap properties) {
    g_launch->SuperProperties = std::move(properties);
}

void TrackingSdk::Track(std::string_view event, EventMap properties) {
    properties.insert(g_launch->SuperProperties.begin(), g_launch->SuperProperties.end());
    Write(event, properties);
}

void TrackingSdk::TrackFirst(std::string_view event) {
    // The flag is tested first, so that an event dropped while disabled is not remembered as sent.
    if (g_launch->IsEnabled && Remember("event:" + std::string(event)))
        Track(event);
}

void TrackingSdk::EnableAutoTrack() {
    g_launch->IsAutoTracking = true;
    // The app is already running, so its start is reported here.
    OnAppPause(false);
}

void TrackingSdk::OnAppPause(bool paused) {
    if (g_launch->IsAutoTracking)
        Track(paused ? "app_end" : "app_start");
}

void TrackingSdk::UserSet(const EventMap& properties) {
    Write("user_set", properties);
}

void TrackingSdk::UserSetOnce(EventMap properties) {
    // Testing a property also remembers it. If "country" was set before and "level" was not, only
    // "level" is left; while disabled, all are dropped and none is remembered.
    std::erase_if(properties,
                  [](const auto& entry) { return !g_launch->IsEnabled || !Remember("user:" + entry.first); });
    if (!properties.empty())
        Write("user_set_once", properties);
}
