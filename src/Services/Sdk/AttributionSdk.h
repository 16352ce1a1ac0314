#pragma once

#include "Framework/Core/ForTheApp.h"
#include "Services/Analytics/EventMap.h"

#include <optional>

/// The install-attribution SDK. It writes "analytics/attribution.jsonl".
class AttributionSdk {
public:
    /// How the player came by the game.
    struct Conversion {
        std::string Status;
        std::string Channel;
        std::string MediaSource;
    };

    static void Start(const EventMap& additionalData);
    /// Arrives some frames after the start.
    static const std::optional<Conversion>& Result() { return *s_result; }
    static void SendEvent(std::string_view name, const EventMap& values = {});

private:
    static inline ForTheApp<std::optional<Conversion>> s_result;
};
