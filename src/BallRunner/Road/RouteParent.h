#pragma once

#include "Framework/Framework.h"
#include "Track/RingData.h"

/// The holder of all roads, which slides back under the ball.
class RouteParent : public Engine::Component {
public:
    static inline Ref<RouteParent> Instance;

    /// Kept here so that they last exactly as long as the roads and obstacles that point at them.
    std::vector<RingData> Rows;

    /// In its parent's space, where the move has one axis and no error creeps into the roads' height.
    void MoveForward(float speed, float deltaTime = Engine::Time::Delta()) {
        Self().SetLocalZ(Self().LocalPosition().z - speed * deltaTime);
    }

private:
    void OnCreate() override { Instance = this; }
};
