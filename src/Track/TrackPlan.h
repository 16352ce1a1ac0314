#pragma once

#include "Track/NoteData.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

inline constexpr int kLaneCount = 5;

constexpr float LaneX(int lane) {
    return static_cast<float>(lane - kLaneCount / 2);
}

inline int LaneAt(float x) {
    return static_cast<int>(std::lround(x)) + kLaneCount / 2;
}

/// What the track builder must know of a song before it places anything. All times are in ms.
/// Whatever the rows leave incomplete, such as a swing without an end, is not in the plan and so is never placed.
struct TrackPlan {
    struct Swing {
        float StartTime = 0;
        float EndTime = 0;
        bool IsPlaced = false;
    };
    struct Hole {
        float Time = 0;
        std::vector<int> Lanes;
    };
    /// One row of tiles of the moving platform.
    struct MoveStage {
        int Width = 0;
        int Index = 0;  // its first lane
        float StartTime = 0;
    };
    struct Fan {
        float Time = 0;
        float SkyLineTime = 0;
    };
    struct StairData {
        float StartTime = 0;
        int StairType = 0;
    };
    /// The stair codes of one lane from a start to its finish.
    struct StairSection {
        int Line = 0;
        std::vector<StairData> Codes;
    };

    int HairRows = 0;
    std::vector<float> StarTimes;
    std::vector<Swing> Swings;
    std::vector<Hole> Holes;
    std::vector<MoveStage> MoveStages;
    std::optional<float> SurfRoadStartTime;
    std::vector<Fan> Fans;
    std::vector<NoteData> SkyLines;
    std::vector<StairSection> Stairs;  // the latest first, then by lane

    static TrackPlan From(const std::vector<NoteData>& notes);

    /// The codes of a list of lanes. An entry that is missing or no number reads as 0.
    static std::array<int, kLaneCount> ReadLanes(std::string_view cell);
};
