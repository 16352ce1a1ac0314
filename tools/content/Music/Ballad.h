#pragma once

#include "content/Music/Score.h"
#include "content/Music/Sound.h"

#include <utility>

namespace Content {

/// Instruments whose notes ring on long after they are struck, and whose partials fade each at its own pace.
inline constexpr std::pair<const char*, int> kRingingInstruments[] = {
    {"piano", 0}, {"nylon guitar", 24}, {"vibraphone", 11}, {"harp", 46}, {"electric piano", 4}, {"tubular bells", 14},
};

/// How a player's own recording of a slow song comes to the game.
struct Take {
    Instrument Preset;
    bool PedalDown = false;  // the sustain pedal held throughout, so that every chord rings into the next
    bool InARoom = false;    // with a little reverb, and a pink hiss some 50 dB below the music
    double Gain = 0;         // dB after mastering; a louder take is pressed back under full scale by a limiter
};

/// Sparse chords that ring out, one every 0.9 to 1.7 s, and when each is struck.
struct Ballad {
    Sound Audio;
    std::vector<double> ChordTimes;  // seconds
};

/// Plays every voice of the score on the take's instrument, and records it as the take was: the same chords at the
/// same times for every take.
Ballad RecordBallad(const Take& take, const std::filesystem::path& score, const std::filesystem::path& band);

/// How well the onsets that a detector found match the notes, each onset standing for at most one note.
struct Agreement {
    double F = 0;      // the F-measure
    double Extra = 0;  // the share of the onsets found that the music does not have
};

/// Notes and onsets in seconds, in order; an onset within `tolerance` of a note finds it.
Agreement Compare(const std::vector<double>& notes, const std::vector<double>& onsets, double tolerance);

}  // namespace Content
