#pragma once

#include "Engine/Audio/Voice.h"

#include <chrono>
#include <mutex>

namespace Engine {

/// Sums the voices. `Mix` runs on the device's thread, everything else on the main one.
class Mixer {
public:
    static constexpr int kRate = 44'100;

    /// The one that the game's sources sound through.
    static Mixer& Main();

    /// Seconds mixed so far.
    double Clock() const;
    /// The clock as it runs between two calls of `Mix` by a device.
    double RunningClock() const;

    /// The cues that follow describe this moment of the clock, however long the frame takes to give them.
    void SetCueClock(double clock) { m_cueClock = clock; }
    /// Starts the voice, or keeps it going.
    void Cue(const std::shared_ptr<Voice>& voice, const VoiceCue& cue);
    void Release(Voice& voice);
    double PositionOf(const Voice& voice) const;

    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    void Mix(std::span<Vec2> output);

private:
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Voice>> m_voices;
    float m_volume = 1;
    double m_cueClock = 0;
    std::int64_t m_mixed = 0;
    std::int64_t m_lastMixStart = 0;
    std::chrono::steady_clock::time_point m_lastMixTime = std::chrono::steady_clock::now();
};

}  // namespace Engine
