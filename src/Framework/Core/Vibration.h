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

    /// Readies the vibrator and its queue of ticks, once. The first pulse does so by itself.
    static void Init();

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

/// The same vibrator for callers that know nothing of the player's settings: `enabled` decides about every pulse.
class GatedVibration : public Vibration {
public:
    using Vibration::Vibrate;
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate();
};

}  // namespace ZorvikFramework
