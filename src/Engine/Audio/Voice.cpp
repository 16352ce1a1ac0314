/*
 * Resamples a clip to the output rate and mixes it in, steering its cursor toward the place the
 * latest cue predicts for the mixer's clock. MixInto compares the two places, picks a target gain
 * and a step, has Prepare slide the window of decoded samples over the block, then interpolates.
 * The window must begin one sample before the cursor's and reach two beyond it, so Prepare has to
 * run before Interpolate, also after a jump has emptied it.
 */
#include "Engine/Audio/Voice.h"

#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr double kJumpAbove = 0.08;     // seconds of error
constexpr double kBendPerSecond = 0.2;  // change of speed per second of error
constexpr double kLargestBend = 0.003;  // five cents
constexpr float kFadeSeconds = 0.005f;

}  // namespace

Voice::Voice(const AudioClip& clip, double start, bool loop)
    : m_decoder(clip.OpenDecoder()),
      m_clipRate(clip.SampleRate()),
      m_clipSamples(clip.Samples()),
      m_cue{.Loop = loop},
      m_isAtTheTop(start == 0) {
    // The first seek is the slow one, so it is done here and not while the device waits.
    JumpTo(start);
    // Decode reads m_cue.Loop, so the cue must be set by now.
    Prepare(m_windowStart + 1);
}

void Voice::Follow(const VoiceCue& cue, double clock) {
    m_cue = cue;
    m_cueClock = clock;
}

bool Voice::IsFinished() const {
    // Comparing with exactly 0 works because the last fade step takes away the whole remainder.
    return (m_released && m_gain == 0) || (!m_cue.Loop && m_cursor >= m_clipSamples);
}

void Voice::MixInto(std::span<Vec2> output, int outputRate, double clock, float listenerVolume) {
    const double wanted = m_cue.Position + (clock - m_cueClock) * m_cue.Pitch;
    // A jump waits for silence: the target gain of 0 below first fades the voice out, from 1 in
    // 240 samples at 48000 Hz, and a later call moves the cursor.
    if (std::abs(wanted - Position()) > kJumpAbove && m_gain == 0) {
        JumpTo(wanted);
        m_isAtTheTop = false;
    }
    const double error = wanted - Position();
    const float gain = m_released || std::abs(error) > kJumpAbove ? 0 : m_cue.Volume * listenerVolume;
    // From the clip's very start the gain applies at once, since a fade-in would soften the
    // attack.
    if (std::exchange(m_isAtTheTop, false))
        m_gain = gain;

    // An error of 0.01 s gives a speed of 1.002; from 0.015 s on, the limit of 1.003 holds.
    const double bend = std::clamp(error * kBendPerSecond, -kLargestBend, kLargestBend);
    // Never negative, as Prepare has erased the samples behind the cursor.
    const double step = std::max(0.0, (1 + bend) * m_cue.Pitch * m_clipRate / outputRate);
    const float fade = 1 / (kFadeSeconds * outputRate);
    Prepare(static_cast<std::int64_t>(m_cursor + step * output.size()) + 3);
    for (Vec2& sample : output) {
        m_gain += std::clamp(gain - m_gain, -fade, fade);
        sample += Interpolate() * m_gain;
        m_cursor += step;
    }
}

void Voice::JumpTo(double seconds) {
    m_cursor = seconds * m_clipRate;
    m_windowStart = static_cast<std::int64_t>(std::floor(m_cursor)) - 1;
    m_window.clear();
}

void Voice::Prepare(std::int64_t last) {
    const std::int64_t passed = static_cast<std::int64_t>(std::floor(m_cursor)) - 1 - m_windowStart;
    m_window.erase(m_window.begin(), m_window.begin() + passed);
    m_windowStart += passed;

    const std::int64_t held = std::ssize(m_window);
    m_window.resize(std::max(held, last + 1 - m_windowStart));
    Decode(std::span(m_window).subspan(held), m_windowStart + held);
}

/// Before its start, and after its end unless it loops, a clip is silence.
void Voice::Decode(std::span<Vec2> samples, std::int64_t first) {
    const std::int64_t delay = std::clamp<std::int64_t>(-first, 0, std::ssize(samples));
    samples = samples.subspan(delay);
    first += delay;
    while (m_decoder && !samples.empty() && (m_cue.Loop || first < m_clipSamples)) {
        // Looping over 1000 samples, a request for 5 from 998 reads 2 at 998, then seeks to 0 and
        // reads 3.
        const std::int64_t place = first % m_clipSamples;
        const std::int64_t count = std::min(std::ssize(samples), m_clipSamples - place);
        if (place != m_decoderAt)
            m_decoder->Seek(place);
        m_decoder->Read(samples.first(count));
        m_decoderAt = place + count;
        samples = samples.subspan(count);
        first += count;
    }
}

/// A Catmull-Rom curve through the four samples around the cursor.
Vec2 Voice::Interpolate() const {
    const double offset = m_cursor - m_windowStart;
    const auto index = std::max<std::size_t>(static_cast<std::size_t>(offset), 1);
    const auto t = static_cast<float>(offset - index);
    const Vec2 a = m_window[index - 1], b = m_window[index], c = m_window[index + 1], d = m_window[index + 2];
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace Engine
