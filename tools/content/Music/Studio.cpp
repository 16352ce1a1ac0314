/*
 * Turns a score into a finished stereo mix. Record plays each voice into a stem of its own, has it
 * shaped and levelled, and adds it both to the dry mix and to a hall sum that is reverberated once
 * for all voices. Master then evens out the sections and sets loudness, peaks and ending. The
 * order matters, as a gain fits only the sound whose loudness was measured for it.
 */
#include "content/Music/Studio.h"

#include "content/Music/Synthesizer.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

constexpr double kRingSeconds = 2;  // after the last bar
constexpr double kCeiling = -2;     // dB; the rest is room for the encoder's overshoot
constexpr double kVoiceLoudness = -20;
constexpr int kLowestTreble = 43;  // a voice from this pitch up leaves the low end to the bass and the kick

void Shape(Sound& stem, const Voice& voice, double beatSeconds) {
    HighPass(stem, voice.Register >= kLowestTreble ? 140 : 45);
    if (voice.Tone > 0)
        LowPass(stem, voice.Tone);
    if (voice.Echo > 0)
        AddEcho(stem, 0.75 * beatSeconds, static_cast<float>(voice.Echo / 100));
    if (voice.Pump > 0)
        Pump(stem, beatSeconds, static_cast<float>(voice.Pump / 100));
}

// The squares of the two gains add up to 2 for any pan from -100 to 100, so a voice keeps its
// power as it moves: 0 gives 1 and 1, 100 gives 0 and 1.41.
glm::vec2 PanGains(double pan) {
    return {std::sqrt(1 - pan / 100), std::sqrt(1 + pan / 100)};
}

/// Lifts the quiet sections part of the way to the loudest: a lone harp must still carry over the game's effects.
void RideFader(Sound& mix, const Score& score) {
    constexpr double kShare = 0.4;
    constexpr double kMostLift = 6;  // dB
    const auto startOf = [&](int bar) { return std::min(SamplesIn(score.Seconds(bar)), mix.size()); };
    std::vector<double> levels;
    for (const Section& section : score.Sections) {
        levels.push_back(MeasureLoudness(
            {mix.begin() + startOf(section.FirstBar), mix.begin() + startOf(section.FirstBar + section.BarCount)}));
    }
    const double loudest = std::ranges::max(levels);
    std::vector<float> gains(mix.size());
    for (size_t index = 0; index < levels.size(); ++index) {
        // A section 10 dB below the loudest rises by 4 dB; one 20 dB below rises by 6, not 8.
        const float lift = Decibels(std::min(kShare * (loudest - levels[index]), kMostLift));
        // Fills to the end so that the last section's gain also covers the ring; sections must
        // come in order, as later ones overwrite.
        std::fill(gains.begin() + startOf(score.Sections[index].FirstBar), gains.end(), lift);
    }
    FollowGains(mix, std::move(gains), 0.1, 2);
}

void Master(Sound& mix, const Score& score) {
    RideFader(mix, score);
    Amplify(mix, glm::vec2(Decibels(score.Loudness - MeasureLoudness(mix))));
    Limit(mix, Decibels(kCeiling));
    if (!score.Length)
        TrimSilentEnd(mix);
    FadeOut(mix, std::min(1.0, 0.5 * mix.size() / kSampleRate));
}

}  // namespace

Sound Record(const Score& score) {
    const size_t samples = SamplesIn(score.Length.value_or(score.Seconds(score.Bars.size()) + kRingSeconds));
    Synthesizer synthesizer;
    Sound mix(samples, glm::vec2(0));
    Sound hall = mix;
    for (const Voice& voice : score.Voices) {
        Sound stem = synthesizer.Play(voice.Preset, Arrange(score, voice), samples);
        Shape(stem, voice, 60 / score.Tempo);
        const double loudness = MeasureLoudness(stem);
        // A silent stem has no finite loudness, and the gain below would not be finite either.
        if (!std::isfinite(loudness))
            score.Source.Fail("the voice '" + voice.Name + "' is never heard");
        // A stem measured at -26 dB with level 3 gets -20 + 3 + 26 = 9 dB.
        Amplify(stem, PanGains(voice.Pan) * Decibels(kVoiceLoudness + voice.Level - loudness));
        AddTo(mix, stem);
        AddTo(hall, stem, static_cast<float>(voice.Room / 100));
    }
    AddTo(mix, Reverberate(hall));
    Master(mix, score);
    return mix;
}

}  // namespace Content
