#pragma once

#include "Framework/Core/TableColumns.h"

#include <string>

/// One row of the ball runner's notes, which is also what an imported song is written as.
struct RingData {
    static constexpr int kOrdinary = 1;
    static constexpr int kRoadEnd = 2;
    static constexpr int kRoadStart = 3;

    int Type = 0;
    std::string Description;
    int Index = 0;
    std::string Action;  // words joined by "|", such as "s_changecolor"
    std::string Sound;
    int Volumn = 0;
    int Line1 = 0, Line2 = 0, Line3 = 0;  // codes on the left, middle and right lane
    int Line0 = 0;                        // a code that spans the road
    int Path = 0;                         // ms: the time of a road start or end
    int StartTime = 0;                    // ms: the time of an ordinary row
    int EndTime = 0;                      // ms: the end of a row that lasts

    // Set while the road is built.
    int RoadNumber = 1;
    bool IsInAir = false;
    bool IsInRamp = false;
    bool IsRamp = false;
    bool HasSoundPoint = false;
    bool CanInstatiate = true;
    RingData* NextRingData = nullptr;
    RingData* LastRingData = nullptr;

    void Copy(const RingData& rData) {
        Type = rData.Type;
        Index = rData.Index;
    }

    static void Describe(ZorvikFramework::TableColumns<RingData>& columns);
};

/// Questions about ring rows.
struct RingDataManager {
    /// The time of a row of any type, in ms.
    static int GetStartTime(const RingData& row) { return row.StartTime != 0 ? row.StartTime : row.Path; }
    static float GetStartSeconds(const RingData& row) { return GetStartTime(row) * 0.001f; }
};
