/*
 * Plays a note on a key that is already sounding and compares its level, late in the note, with
 * that of the same note played alone.
 */
#include "content/Music/Synthesizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Content;

namespace {

constexpr int kViolin = 40;

/// The RMS level of the sound from one time to another, in seconds, in dB.
double DecibelsBetween(const Sound& sound, double from, double until) {
    double power = 0;
    for (size_t index = SamplesIn(from); index < SamplesIn(until); ++index)
        power += (sound[index].x * sound[index].x + sound[index].y * sound[index].y) / 2;
    // The tiny term keeps the logarithm finite: pure silence reads -200 dB. A steady 0.1 in both
    // channels reads -20.
    return 10 * std::log10(power / static_cast<double>(SamplesIn(until) - SamplesIn(from)) + 1e-20);
}

}  // namespace

TEST(Synthesizer, AKeyBowedAgainBeforeItIsLetGoSoundsForAsLongAsTheNewNoteIsHeld) {
    const Note again{0.3, 0.8, 67, 90};
    const struct {
        std::string Name;
        std::vector<Note> Before;
    } cases[] = {
        {"while the key is held", {{0, 0.5, 67, 90}}},
        {"with another key struck between", {{0, 0.5, 67, 90}, {0.15, 0.45, 69, 90}}},
    };
    Synthesizer synthesizer;
    // The window opens at 0.6 s, after the earlier notes' 0.5 and 0.45, so only the new note
    // should be holding the sound up.
    const double alone = DecibelsBetween(synthesizer.Play({kViolin}, {again}, SamplesIn(1)), 0.6, 0.8);
    for (auto [name, notes] : cases) {
        notes.push_back(again);
        EXPECT_NEAR(DecibelsBetween(synthesizer.Play({kViolin}, notes, SamplesIn(1)), 0.6, 0.8), alone, 1) << name;
    }
}
