/*
 * Reads a song's note rows once, in order, and collects what has to be known before the track is
 * built: swings, holes, platform rows, sky lines, fans and stairs. TrackPlan::From passes each row
 * to a Planner, which holds on to a swing, fan or stair that has begun until a later row completes
 * it. What is never completed doesn't reach the plan. Cells are read through ReadLanes, which
 * always yields one number per lane.
 */
#include "Track/TrackPlan.h"

#include "Engine/Core/Strings.h"
#include "Track/EItemType.h"

#include <algorithm>
#include <tuple>

namespace {

template <class Code>
std::vector<int> LanesWith(std::string_view cell, Code code) {
    // Missing and unreadable entries come back as 0, so a code of 0 would match empty lanes as
    // well.
    const std::array codes = TrackPlan::ReadLanes(cell);
    std::vector<int> lanes;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (codes[lane] == static_cast<int>(code))
            lanes.push_back(lane);
    }
    return lanes;
}

template <class Code>
bool Holds(const NoteData& row, Code code) {
    return !LanesWith(row.Line, code).empty();
}

/// Reads rows in order, keeping what is begun until a later row completes it.
class Planner {
public:
    TrackPlan Plan;

    void Read(const NoteData& row) {
        ReadRoadChange(row);
        ReadSkyLine(row);
        SetStairData(row);
        // Counts rows, not hairs: a row with hair in three lanes adds one.
        if (Holds(row, EItemType::Hair))
            ++Plan.HairRows;
        if (row.progress == "star")
            Plan.StarTimes.push_back(row.StartTime);
    }

private:
    /// A row changes the road in one way at most.
    void ReadRoadChange(const NoteData& row) {
        const float time = row.StartTime;
        // The order of these tests is the priority: a hole in a row that also starts a swing is
        // not recorded. A second start before any end replaces the first.
        if (Holds(row, EItemType::LargeSwing)) {
            m_swingStart = time;
        } else if (Holds(row, kSwingEndCode)) {
            // The start is used up here, so a further end without a new start adds nothing.
            if (const auto start = std::exchange(m_swingStart, std::nullopt); start && *start < time)
                Plan.Swings.push_back({*start, time});
        } else if (Holds(row, EItemType::SurfRoad)) {
            // A later surf row replaces an earlier one; only one time is kept.
            if (time > 0)
                Plan.SurfRoadStartTime = time;
        } else if (const auto holes = LanesWith(row.Line, EItemType::Hole); !holes.empty()) {
            Plan.Holes.push_back({time, holes});
        } else if (const auto tiles = LanesWith(row.movable, kPlatformTileCode); !tiles.empty()) {
            // Stored as a width and a first lane, so the tiles are taken to be side by side: lanes
            // 1, 2 and 3 become width 3, index 1.
            Plan.MoveStages.push_back({static_cast<int>(tiles.size()), tiles.front(), time});
        }
    }

    void ReadSkyLine(const NoteData& row) {
        if (Holds(row, EItemType::Fan))
            m_fanTime = row.StartTime;
        if (row.SkyLine.empty())
            return;
        // A fan is paired with the next row that has a sky line, and is used up even if that is
        // its own row, where the times are equal and nothing is added.
        if (const auto fan = std::exchange(m_fanTime, std::nullopt); fan && *fan < row.StartTime)
            Plan.Fans.push_back({*fan, row.StartTime});
        Plan.SkyLines.push_back(row);
    }

    // Each lane keeps its own open stair, so stairs in different lanes may overlap in time.
    void SetStairData(const NoteData& row) {
        const std::array codes = TrackPlan::ReadLanes(row.Stair);
        for (int lane = 0; lane < kLaneCount; ++lane) {
            const auto code = static_cast<EItemType>(codes[lane]);
            std::vector<TrackPlan::StairData>& open = m_openStairs[lane];
            // A new start discards an unfinished stair and is then stored as the first code. Other
            // codes count only after a start, so a finished section is never empty and its front
            // can be read.
            if (code == EItemType::StartStair)
                open.clear();
            else if (open.empty() || code < EItemType::StartStair || code > EItemType::FinishStair)
                continue;

            open.push_back({row.StartTime, codes[lane]});
            if (code == EItemType::FinishStair)
                Plan.Stairs.push_back({lane, std::exchange(open, {})});
        }
    }

    std::optional<float> m_swingStart;
    std::optional<float> m_fanTime;
    std::array<std::vector<TrackPlan::StairData>, kLaneCount> m_openStairs;
};

}  // namespace

TrackPlan TrackPlan::From(const std::vector<NoteData>& notes) {
    Planner planner;
    for (const NoteData& row : notes)
        planner.Read(row);
    // The latest stair comes first, and stairs that start together go by lane.
    std::ranges::sort(planner.Plan.Stairs, {}, [](const StairSection& section) {
        return std::tuple(-section.Codes.front().StartTime, section.Line);
    });
    // Plan is a member of a local object, so without the move it would be copied.
    return std::move(planner.Plan);
}

std::array<int, kLaneCount> TrackPlan::ReadLanes(std::string_view cell) {
    std::vector<std::string> entries = Engine::Split(cell, ',');
    // Brings the list to exactly one entry per lane, since the transform below writes into an
    // array of that size without checking.
    entries.resize(kLaneCount);
    std::array<int, kLaneCount> codes{};
    std::ranges::transform(entries, codes.begin(),
                           [](const auto& entry) { return Engine::Parse<int>(entry).value_or(0); });
    return codes;
}
