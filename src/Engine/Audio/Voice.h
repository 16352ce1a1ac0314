#pragma once

#include "Engine/Audio/AudioDecoder.h"

#include <vector>

namespace Engine {

class AudioClip;

/// How the game wants a voice to sound.
struct VoiceCue {
    double Position = 0;  // seconds into the clip, counting on through its loops
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
};

/// One playing of a clip inside the mixer. It keeps to its cue without a click: a small error is worked off by playing
/// imperceptibly faster or slower, a large one by fading out and back in at the right place.
class Voice {
public:
    Voice(const AudioClip& clip, double start, bool loop);

    /// The cue's position holds at `clock`, on the mixer's clock, and moves on from there.
    void Follow(const VoiceCue& cue, double clock);
    /// Fades out for good.
    void Release() { m_released = true; }
    bool IsFinished() const;
    double Position() const { return m_cursor / m_clipRate; }

    /// Adds the sound from `clock` on to `output`.
    void MixInto(std::span<Vec2> output, int outputRate, double clock, float listenerVolume);

private:
    void JumpTo(double seconds);
    /// Makes the window reach from the sample before the cursor to `last`.
    void Prepare(std::int64_t last);
    void Decode(std::span<Vec2> samples, std::int64_t first);
    Vec2 Interpolate() const;

    std::unique_ptr<AudioDecoder> m_decoder;
    double m_clipRate;
    std::int64_t m_clipSamples;
    VoiceCue m_cue;
    double m_cueClock = 0;

    double m_cursor = 0;  // in the clip's samples
    std::vector<Vec2> m_window;
    std::int64_t m_windowStart = 0;
    std::int64_t m_decoderAt = 0;

    float m_gain = 0;
    bool m_isAtTheTop;
    bool m_released = false;
};

}  // namespace Engine
