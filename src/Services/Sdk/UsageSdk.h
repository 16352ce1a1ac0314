#pragma once

#include "Services/Sdk/EventFile.h"

/// The second analytics SDK, which counts launches by experiment channel. It writes "analytics/usage.jsonl".
struct UsageSdk {
    static void Start(std::string_view /*appKey*/, const std::string& channel) {
        EventFile::Append("usage", "start", {{"channel", channel}});
    }
};
