#include "content/Music/Ballad.h"

#include "content/Music/Synthesizer.h"

#include <array>
#include <bit>
#include <cmath>
#include <random>

namespace Content {
namespace {

constexpr double kShortestGap = 0.9, kLongestGap = 1.7;  // seconds between chords
constexpr double kLift = 0.05;                           // seconds before the next chord that the keys come up
constexpr double kLoudness = -16;                        // LUFS, as our songs are mastered
constexpr double kHissBelow = 50;                        // dB under the music
constexpr float kReverb = 0.3f;                          // of the hall's answer, some 10 dB under the music
constexpr float kCeiling = 0.99f;

/// Triads in the octave from middle C, each over its root an octave lower: I vi IV V iii ii.
constexpr std::array<std::array<int, 4>, 6> kChords{{
    {48, 60, 64, 67},
    {45, 60, 64, 69},
    {53, 60, 65, 69},
    {55, 62, 67, 71},
    {52, 59, 64, 67},
    {50, 62, 65, 69},
}};

std::vector<Note> Chords(double seconds, std::vector<double>& times) {
    std::minstd_rand random(7);
    std::uniform_real_distribution<double> gap(kShortestGap, kLongestGap);
    std::uniform_int_distribution<int> velocity(64, 104), chord(0, kChords.size() - 1);
    for (double time = 1; time < seconds - kLongestGap; time += gap(random))
        times.push_back(time);
    std::vector<Note> notes;
    for (std::size_t index = 0; index < times.size(); ++index) {
        const double end = index + 1 < times.size() ? times[index + 1] - kLift : seconds;
        const int struck = velocity(random);
        for (const int pitch : kChords[chord(random)])
            notes.push_back({times[index], end, pitch, struck});
    }
    return notes;
}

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

Ballad RecordBallad(const Take& take, double seconds) {
    Ballad ballad;
    const std::vector<Note> notes = Chords(seconds, ballad.ChordTimes);
    ballad.Audio = Synthesizer().Play(take.Preset, notes, SamplesIn(seconds), take.PedalDown);
    Sound& sound = ballad.Audio;
    if (take.InARoom)
        AddTo(sound, Reverberate(sound), kReverb);
    Amplify(sound, glm::vec2(Decibels(kLoudness - MeasureLoudness(sound))));
    if (take.InARoom)
        AddPinkHiss(sound, Decibels(kLoudness - kHissBelow));
    Amplify(sound, glm::vec2(Decibels(take.Gain)));
    Limit(sound, kCeiling);
    return ballad;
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
