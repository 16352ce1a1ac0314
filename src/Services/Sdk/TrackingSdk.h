#pragma once

#include "Services/Analytics/EventMap.h"

/// The event-tracking SDK. It writes "analytics/tracking.jsonl", and drops everything while it is disabled.
class TrackingSdk {
public:
    static void Enable(bool enabled);
    // A file on this machine needs neither an account nor a better clock.
    static void SetAppId(std::string_view /*appId*/) {}
    static void CalibrateTime(std::string_view /*timeServer*/) {}
    /// The ids are drawn once and kept in the data folder.
    static std::string DeviceId();
    static std::string DistinctId();

    /// Sent with every later event, unless the event has a property of the same name.
    static void SetSuperProperties(EventMap properties);
    static void Track(std::string_view event, EventMap properties = {});
    /// Recorded once on this device, however often it is sent.
    static void TrackFirst(std::string_view event);
    /// From now on the SDK reports the app's starts and ends by itself.
    static void EnableAutoTrack();
    static void OnAppPause(bool paused);

    static void UserSet(const EventMap& properties);
    /// Leaves out the properties that were set this way before.
    static void UserSetOnce(EventMap properties);
};
