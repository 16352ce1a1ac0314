#pragma once

#include "Framework/Framework.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ZorvikFramework {

/// Pulses of the device's vibrator.
class Vibration {
public:
    /// Decides about patterns and `Cancel`; while it is empty they do nothing.
    static inline std::function<bool()> enabled;

    /// Only while the player's vibration setting is on.
    static void Vibrate(std::int64_t milliseconds);
    /// Waits and pulses in turn, in milliseconds, going back to the index `repeat` unless that is negative.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    /// The device's own standard pulse.
    static void Vibrate();
    /// A short tick, that many frames from now.
    static void VibrateDelay(int delayFrame);
    static void Cancel();
};

}  // namespace ZorvikFramework
