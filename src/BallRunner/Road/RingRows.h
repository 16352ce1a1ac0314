#pragma once

#include "Track/RingData.h"

#include <span>
#include <string_view>
#include <vector>

/// Turns a note text into the rows of a whole run.
namespace RingRows {

/// The text's rows between the lead-in and the tail, linked to their neighbours and marked where they hang in the air.
/// Throws, saying why, for a text that has no rows, cannot be read or is beyond building.
std::vector<RingData> Read(std::string_view text);

/// In ms, of the last row that the text gave.
int EndNoteTime(const std::vector<RingData>& rows);

/// The rows cut before each one that is neither an ordinary row nor a road's end.
std::vector<std::span<RingData>> Segments(std::span<RingData> rows);

/// A segment's last road end, or else its last row.
const RingData& EndOf(std::span<const RingData> segment);

}  // namespace RingRows
