/*
 * Turns a note text into one vector of rows with a fixed lead-in and tail, and throws before
 * anything is built when times run backwards or the map would grow too large. Read drives the
 * checks and links the rows last, because the links are addresses inside that same vector. The
 * vector may be moved afterwards but not resized or copied, or the links would point elsewhere.
 * Segments and EndOf then give views into it for building the roads.
 */
#include "BallRunner/Road/RingRows.h"

#include "BallRunner/Road/ObstacleType.h"
#include "Engine/Core/Log.h"
#include "Framework/Core/TableParser.h"

#include <algorithm>

namespace RingRows {
namespace {

using Engine::Failure;

// Must match the number of rows in LeadIn, as Read skips this many to reach the text's own.
constexpr std::size_t kLeadInRows = 3;
constexpr std::size_t kTailRows = 4;

// The whole map is built at once, so a text must not ask for one without bounds.
constexpr int kLongestMinutes = 20;
constexpr int kLongest = kLongestMinutes * 60'000;
constexpr std::size_t kMostRows = 20'000;

constexpr int Code(ObstacleType type) {
    return static_cast<int>(type);
}

/// A short road that ends in a ramp.
std::vector<RingData> LeadIn() {
    return {
        {.Type = RingData::kRoadStart},
        {.Type = RingData::kOrdinary, .StartTime = 500},
        {.Type = RingData::kRoadEnd, .Line0 = Code(ObstacleType::RampFullStart), .Path = 1200, .EndTime = 1550},
    };
}

/// The last ramp and the turntable, and a road that is never built, for what hangs in the air to fall towards.
std::array<RingData, kTailRows> Tail(int t) {
    // With the last note at t = 60,000, the ramp runs from 60,005 to 63,000 and the turntable
    // comes at 62,900, shortly before the ramp ends.
    return {{
        {.Type = RingData::kOrdinary, .Line0 = Code(ObstacleType::RampFull), .Path = t + 5, .EndTime = t + 3000},
        {.Type = RingData::kOrdinary, .Line0 = Code(ObstacleType::Turntable), .StartTime = t + 2900},
        {.Type = RingData::kRoadStart, .Path = t + 5000, .CanInstatiate = false},
        {.Type = RingData::kRoadEnd, .Path = t + 6000, .CanInstatiate = false},
    }};
}

void CheckTimes(std::span<const RingData> written) {
    int before = 0;
    for (int number = 1; const RingData& row : written) {
        const auto [least, most] = std::minmax({row.Path, row.StartTime, row.EndTime});
        if (least < 0 || most > kLongest)
            throw Failure("Ring row {} has a time outside the first {} minutes", number, kLongestMinutes);
        // Equal times pass, so several rows may share a moment.
        if (RingDataManager::GetStartTime(row) < before)
            throw Failure("Ring row {} is earlier than the one before it", number);
        before = RingDataManager::GetStartTime(row);
        ++number;
    }
    if (before == 0)
        throw Failure("The ring rows have no times");
}

/// Roads, walls and hammers are laid unit by unit, and may overlap.
void CheckSize(std::span<RingData> rows) {
    // Wide sums, as 20,000 rows of up to 1,200,000 ms each would overflow an int. Negative spans
    // count as 0 so that they cannot offset long ones.
    long long roads = 0, rowsThatLast = 0;
    for (const std::span<RingData> segment : Segments(rows))
        roads += std::max(EndOf(segment).Path - segment.front().Path, 0);
    for (const RingData& row : rows) {
        if (row.Line0 == Code(ObstacleType::Depart) || row.Line0 == Code(ObstacleType::HamA))
            rowsThatLast += std::max(row.EndTime - row.StartTime, 0);
    }
    if (rows.size() > kMostRows || std::max(roads, rowsThatLast) > kLongest)
        throw Failure("The ring rows ask for more than can be built");
}

void Link(std::vector<RingData>& rows) {
    bool inAir = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RingData& row = rows[i];
        row.LastRingData = i > 0 ? &rows[i - 1] : nullptr;
        row.NextRingData = i + 1 < rows.size() ? &rows[i + 1] : nullptr;
        // The road's end is itself still on the ground; the rows after it hang until the next road
        // start. For start, end, ordinary, ordinary, start, only the two ordinary rows are marked.
        row.IsInAir = inAir && row.Type != RingData::kRoadStart;
        inAir = row.IsInAir || row.Type == RingData::kRoadEnd;
    }
}

}  // namespace

std::vector<RingData> Read(std::string_view text) {
    std::vector<RingData> rows = ZorvikFramework::TableParser::ParseValue<RingData>(text, kTailRows, LeadIn());
    if (rows.empty())
        throw Failure("The note text has no ring rows");
    CheckTimes({rows.begin() + kLeadInRows, rows.end() - kTailRows});
    // Overwrites the rows reserved at the back. The times were checked first because the tail's
    // are reckoned from the last of them, and the size is checked afterwards so that the tail
    // counts too.
    std::ranges::copy(Tail(EndNoteTime(rows)), rows.end() - kTailRows);
    CheckSize(rows);
    Link(rows);
    return rows;
}

int EndNoteTime(const std::vector<RingData>& rows) {
    return RingDataManager::GetStartTime(rows[rows.size() - kTailRows - 1]);
}

std::vector<std::span<RingData>> Segments(std::span<RingData> rows) {
    const auto beginsSegment = [](const RingData& row) {
        return row.Type != RingData::kOrdinary && row.Type != RingData::kRoadEnd;
    };
    std::vector<std::span<RingData>> segments;
    for (auto first = rows.begin(); first != rows.end();) {
        // The search starts one row further on, so a segment has at least one row, and the very
        // first row opens a segment whatever its type.
        const auto next = std::find_if(first + 1, rows.end(), beginsSegment);
        segments.emplace_back(std::exchange(first, next), next);
    }
    return segments;
}

const RingData& EndOf(std::span<const RingData> segment) {
    const auto end = std::ranges::find(segment.rbegin(), segment.rend(), RingData::kRoadEnd, &RingData::Type);
    return end == segment.rend() ? segment.back() : *end;
}

}  // namespace RingRows
