#include "content/Music/Ballad.h"

#include "content/Music/Synthesizer.h"

#include <array>
#include <bit>
#include <cmath>
#include <random>
#include <utility>

namespace Content {
namespace {

constexpr double kRingSeconds = 2;   // after the last bar
constexpr double kOneStrike = 0.05;  // seconds within which the notes of a chord are one strike
constexpr double kLoudness = -16;    // LUFS, as our songs are mastered
constexpr double kHissBelow = 50;    // dB under the music
constexpr float kReverb = 0.3f;      // of the hall's answer, some 10 dB under the music
constexpr float kCeiling = 0.99f;

/// Rows of white noise, the slower ones changing half as often as the one before: equal power in every octave.
void AddPinkHiss(Sound& sound, float level) {
    constexpr int kRows = 12;
    std::minstd_rand random(3);
    std::uniform_real_distribution<float> white(-1, 1);
    std::array<glm::vec2, kRows> rows{};
    glm::vec2 sum(0);
    Sound hiss(sound.size());
    for (std::size_t index = 0; index < sound.size(); ++index) {
        const int row = std::countr_zero(index + 1) % kRows;
        sum -= rows[row];
        rows[row] = glm::vec2(white(random), white(random));
        sum += rows[row];
        hiss[index] = sum;
    }
    double power = 0;
    for (const glm::vec2 sample : hiss)
        power += (sample.x * sample.x + sample.y * sample.y) / 2;
    AddTo(sound, hiss, level / static_cast<float>(std::sqrt(power / hiss.size())));
}

}  // namespace

Ballad RecordBallad(const Take& take, const std::filesystem::path& score, const std::filesystem::path& band) {
    const Score ballad = ReadScore(score, band);
    const size_t samples = SamplesIn(ballad.Seconds(ballad.Bars.size()) + kRingSeconds);
    Synthesizer synthesizer;
    Sound sound(samples, glm::vec2(0));
    for (const Voice& voice : ballad.Voices)
        AddTo(sound, synthesizer.Play(take.Preset, Arrange(ballad, voice), samples, take.PedalDown));
    if (take.InARoom)
        AddTo(sound, Reverberate(sound), kReverb);
    Amplify(sound, glm::vec2(Decibels(kLoudness - MeasureLoudness(sound))));
    if (take.InARoom)
        AddPinkHiss(sound, Decibels(kLoudness - kHissBelow));
    Amplify(sound, glm::vec2(Decibels(take.Gain)));
    Limit(sound, kCeiling);
    return {std::move(sound), NoteTimes(ballad, kOneStrike)};
}

Agreement Compare(const std::vector<double>& notes, const std::vector<double>& onsets, double tolerance) {
    int hits = 0;
    for (auto note = notes.begin(), onset = onsets.begin(); note != notes.end() && onset != onsets.end();) {
        if (std::abs(*note - *onset) <= tolerance)
            ++hits, ++note, ++onset;
        else
            ++(*note < *onset ? note : onset);
    }
    const auto found = static_cast<double>(onsets.size());
    return {2.0 * hits / static_cast<double>(notes.size() + onsets.size()),
            onsets.empty() ? 0 : (found - hits) / found};
}

}  // namespace Content
