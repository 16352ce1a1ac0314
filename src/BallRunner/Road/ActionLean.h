#pragma once

#include "BallRunner/Road/IRoad.h"

/// Something that an action word does to a whole road.
class IActionGen {
public:
    virtual ~IActionGen() = default;
    virtual void Generation() = 0;
};

/// Rolls a road, and all that stands on it, about its length.
class ActionLean : public IActionGen {
public:
    Ref<Object> RoadGo;
    float Angle = 0;

    void Generation() override {
        RoadGo->SetLocalEuler({0, 0, Angle});
        RoadGo->Require<IRoad>().Angle = Angle;
    }
};
