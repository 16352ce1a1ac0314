#pragma once

#include "BallRunner/Road/RoadCenter.h"
#include "Track/RingData.h"

#include <array>
#include <optional>

/// The codes in a ring row, and the kinds of thing that stand on a road.
enum class ObstacleType {
    Null = 0,

    // In a lane
    SoundPoint = 1101,
    SoundPoint2 = 2101,
    Ramp = 1201,
    ObsBlock = 1301,
    ObsBlock2 = 2201,
    ObsBlock3 = 3301,
    ObsStar = 1401,
    SpeedUp = 1501,
    SpeedUpNo = 1502,  // a gate that does nothing
    RoadLineRemove = 9999,

    // Across the road
    Depart = 1601,
    HamA = 1701,
    ObsMove = 1801,
    Turntable = 2008,
    RampFull = 2009,
    RampFullStart = 2010,

    // Placed by action words
    ChangeColor = 2002,
    ChangeColorShow = 2102,
    CurvedStart = 2011,
    uvMoverStart = 2012,

    // Placed along with others
    HamB = 1702,
    RoadEnd = 2000,
    DepartFront = 2001,
    RoadFall = 2003,
    MissPoint = 2004,
    RoadSoonEnd = 2005,
    DepartEnd = 2006,
    TutorialArrow = 2007,

    MAX = 10000,
};

inline std::array<ObstacleType, kLaneCount> LanesOf(const RingData& row) {
    return {ObstacleType{row.Line1}, ObstacleType{row.Line2}, ObstacleType{row.Line3}};
}

inline std::optional<int> FirstLaneWith(ObstacleType code, const RingData& row) {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (LanesOf(row)[lane] == code)
            return lane;
    }
    return std::nullopt;
}
