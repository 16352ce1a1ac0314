/*
 * Adds the playing voices into the device's buffer and tells time by counting the samples mixed.
 * `Cue` lists a voice, and `Mix` renders the list block by block, dropping voices once they
 * finish. Both hold one mutex, so a cue waits for a running `Mix` to end.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::size_t kBlock = 256;  // samples between two looks at the cues

/// Leaves all but the loudest samples alone, and rounds those off below 1.
float SoftClip(float sample) {
    constexpr float kKnee = 0.85f;
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0)
        return sample;
    // NaN fails the comparison above, so it lands here and becomes silence, as infinity does. A
    // sample of 1 exceeds the knee by 0.15 and gives 0.85 + 0.15 * tanh(1), about 0.96.
    return std::isfinite(sample) ? std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample) : 0;
}

}  // namespace

Mixer& Mixer::Main() {
    static Mixer mixer;
    return mixer;
}

double Mixer::Clock() const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<double>(m_mixed) / kRate;
}

double Mixer::RunningClock() const {
    const std::scoped_lock lock(m_mutex);
    const std::chrono::duration<double> sinceLastMix = std::chrono::steady_clock::now() - m_lastMixTime;
    // Capped at the end of what is mixed, so the clock waits there when the next `Mix` comes late.
    return std::min(static_cast<double>(m_lastMixStart) / kRate + sinceLastMix.count(),
                    static_cast<double>(m_mixed) / kRate);
}

void Mixer::Cue(const std::shared_ptr<Voice>& voice, const VoiceCue& cue) {
    const std::scoped_lock lock(m_mutex);
    voice->Follow(cue, m_cueClock);
    // Listed twice, a voice would be mixed twice in each block.
    if (std::ranges::count(m_voices, voice) == 0)
        m_voices.push_back(voice);
}

void Mixer::Release(Voice& voice) {
    const std::scoped_lock lock(m_mutex);
    voice.Release();
}

double Mixer::PositionOf(const Voice& voice) const {
    const std::scoped_lock lock(m_mutex);
    return voice.Position();
}

void Mixer::SetVolume(float volume) {
    const std::scoped_lock lock(m_mutex);
    m_volume = volume;
}

void Mixer::Mix(std::span<Vec2> output) {
    const std::scoped_lock lock(m_mutex);
    m_lastMixTime = std::chrono::steady_clock::now();
    m_lastMixStart = m_mixed;
    std::ranges::fill(output, Vec2(0));
    for (std::size_t start = 0; start < output.size(); start += kBlock) {
        const std::span block = output.subspan(start, std::min(kBlock, output.size() - start));
        for (const auto& voice : m_voices)
            voice->MixInto(block, kRate, static_cast<double>(m_mixed) / kRate, m_volume);
        std::erase_if(m_voices, [](const auto& voice) { return voice->IsFinished(); });
        // Advanced per block, so the next one's voices see a clock 256 samples, about 5.8 ms,
        // later.
        m_mixed += block.size();
    }
    for (Vec2& sample : output)
        sample = {SoftClip(sample.x), SoftClip(sample.y)};
}

}  // namespace Engine
