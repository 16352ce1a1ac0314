#pragma once

#include "Track/NoteData.h"

#include <string_view>
#include <vector>

/// Turns the text of a note file into rows that the track can safely be built from.
class NoteReader {
public:
    /// Rows later than this are dropped: the whole road is laid before the run.
    static constexpr float kLongestSongMs = 20 * 60 * 1000;

    /// The rows in time order. An imported song's ring rows are converted to hair, saws and stars.
    /// Never throws: a text that is empty, garbled or without a usable row gives no rows.
    static std::vector<NoteData> Read(std::string_view text);
};
