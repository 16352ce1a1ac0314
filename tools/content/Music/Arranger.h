#pragma once

#include "content/Music/Score.h"

namespace Content {

/// A note as it is played.
struct Note {
    double Start = 0;  // seconds
    double End = 0;
    int Pitch = 0;
    int Velocity = 0;
};

/// Writes out all that one voice plays, following the melody, the chords and each section's pattern.
std::vector<Note> Arrange(const Score& score, const Voice& voice);

/// When the band strikes a note, in seconds and in order; notes closer together than `apart` are one.
std::vector<double> NoteTimes(const Score& score, double apart);

}  // namespace Content
