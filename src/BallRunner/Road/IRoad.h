#pragma once

#include "BallRunner/Road/RoadCenter.h"
#include "Framework/Framework.h"

struct RingData;

/// One road of the chain that the ball drops down.
class IRoad : public Engine::Component {
public:
    static constexpr float kSurface = 0.5f;  // above its origin

    int Number = 1;
    Ref<IRoad> NextRoad;
    Ref<IRoad> LastRoad;

    const RingData* FirstRoadRingData = nullptr;
    const RingData* EndRoadRingData = nullptr;  // where its blocks end
    const RingData* EndRingData = nullptr;      // its last row, which may hang in the air beyond them

    float Angle = 0;  // its lean
    ::RoadCenter RoadCenter = ::RoadCenter::Middle;
    int RoadCnt = kLaneCount;  // lanes

    std::vector<Ref<Object>> RoadBlockGos;
    std::vector<Ref<Object>> ObstacleList;
};

/// The straight road.
class NormalRoad : public IRoad {};
