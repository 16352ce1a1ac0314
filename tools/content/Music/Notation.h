#pragma once

#include "content/Music/Statement.h"

namespace Content {

// Pitches are MIDI note numbers; a pitch class is a pitch in any octave.
inline constexpr int kOctave = 12;

/// A major or natural minor scale.
struct Key {
    int Tonic = 0;
    bool Minor = false;

    /// Semitones from the tonic up to a degree, 1 to 7.
    int Interval(int degree) const;
};

struct Chord {
    int Root = 0;
    int Bass = 0;
    std::vector<int> Intervals;  // above the root: 0, the third, the fifth, then any colour note
};

/// One sound in a bar's grid.
struct GridStep {
    static constexpr char kTie = '-';

    char Symbol = kTie;  // a tie stands only at the start of a bar, and holds the notes of the bar before
    int Shift = 0;       // semitones, from sharps, flats and octave marks
    double Start = 0;    // in bars
    double Length = 0;
};

/// The sounds of one bar.
using Grid = std::vector<GridStep>;

/// Reads a bar such as "3.5- #4-1'-": equal slots that each hold one of `symbols`, a hold (-) or a rest (.).
Grid ParseGrid(const Statement& where, std::string_view text, std::string_view symbols);

/// Reads a roman numeral such as "vi7", "bVII" or "V/7" (the bass on the seventh degree).
Chord ParseChord(const Statement& where, const std::string& text, const Key& key);

/// Reads a note name such as "F#" or "Bb3"; without an octave it gives the pitch class.
int ParsePitch(const Statement& where, std::string_view text);

/// The lowest pitch of a pitch class that is not below `floor`.
int FoldAbove(int pitchClass, int floor);

}  // namespace Content
