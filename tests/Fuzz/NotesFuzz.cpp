// The note rows of a song, as the hair runner plans its track from them, and the ring rows of the ball runner.

#include "BallRunner/Road/RingRows.h"
#include "Fuzz/Fuzz.h"
#include "Track/NoteReader.h"
#include "Track/TrackPlan.h"

#include <algorithm>
#include <cstdlib>

FUZZ_TARGET(Notes) {
    const std::string_view text = Fuzz::Text(data, size);
    const std::vector<NoteData> notes = NoteReader::Read(text);
    // The track is laid from these in one pass, so they must be in order and within a song's length.
    const auto isInSong = [](const NoteData& note) {
        return note.StartTime >= 0 && note.StartTime <= NoteReader::kLongestSongMs;
    };
    if (!std::ranges::all_of(notes, isInSong) || !std::ranges::is_sorted(notes, {}, &NoteData::StartTime))
        std::abort();
    TrackPlan::From(notes);
    for (const NoteData& note : notes) {
        for (const std::string& cell : {note.Line, note.movable, note.Stair, note.decorate, note.WingId})
            TrackPlan::ReadLanes(cell);
    }

    try {
        std::vector<RingData> rows = RingRows::Read(text);
        RingRows::EndNoteTime(rows);
        for (const std::span<RingData> segment : RingRows::Segments(rows))
            RingRows::EndOf(segment);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
