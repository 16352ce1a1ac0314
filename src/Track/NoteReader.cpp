#include "Track/NoteReader.h"

#include "Framework/Core/TableParser.h"
#include "Track/EItemType.h"
#include "Track/RingData.h"

#include <algorithm>
#include <fmt/format.h>

using namespace ZorvikFramework;

namespace {

/// The ball runner's lane codes. They clash with the hair runner's, so none is copied across.
enum RingCode { kSoundPoint = 1101, kRamp = 1201, kBlock = 1301, kStar = 1401, kDepart = 1601 };

/// The hair of an imported song changes colour this often.
constexpr int kColorSpanMs = 15000;
constexpr int kColorCount = 6;

int LaneItem(int ringCode) {
    switch (ringCode) {
    case kSoundPoint:
    case kRamp:
    case kDepart: return static_cast<int>(EItemType::Hair);
    case kBlock: return static_cast<int>(EItemType::Gear);
    default: return 0;
    }
}

NoteData FromRingRow(const RingData& ring) {
    const int time = RingDataManager::GetStartTime(ring);
    NoteData note;
    note.StartTime = static_cast<float>(time);
    note.HairColor = 1 + time / kColorSpanMs % kColorCount;
    note.Line = fmt::format("0,{},{},{},0", LaneItem(ring.Line1), LaneItem(ring.Line2), LaneItem(ring.Line3));
    if (ring.Line1 == kStar || ring.Line2 == kStar || ring.Line3 == kStar) {
        note.progress = "star";
    }
    return note;
}

bool HoldsRingRows(std::string_view text) {
    const std::vector<std::string> names = TableParser::FieldNames(text);
    return std::ranges::count(names, "Path") > 0 && std::ranges::count(names, "Line") == 0;
}

std::vector<NoteData> ParseRows(std::string_view text) {
    if (!HoldsRingRows(text)) {
        return TableParser::ParseValue<NoteData>(text);
    }
    std::vector<NoteData> notes;
    std::ranges::transform(TableParser::ParseValue<RingData>(text), std::back_inserter(notes), FromRingRow);
    return notes;
}

}  // namespace

std::vector<NoteData> NoteReader::Read(std::string_view text) {
    std::vector<NoteData> notes;
    try {
        notes = ParseRows(text);
    } catch (const TableError&) {
        return {};  // the parser has logged the cell
    }
    std::erase_if(notes, [](const NoteData& note) { return note.StartTime < 0 || note.StartTime > kLongestSongMs; });
    std::ranges::stable_sort(notes, {}, &NoteData::StartTime);

    // Text that is no note file at all still parses, into rows without a time.
    if (!notes.empty() && notes.back().StartTime == 0) {
        notes.clear();
    }
    return notes;
}
