#pragma once

#include "Framework/Framework.h"

/// Flies its object to a target: it curves round towards it, and speeds up near the end.
class TrackMover : public Engine::Component {
public:
    /// A flight within the UI ends at its target, and one in the scene at the origin.
    enum class EndType { UI_TF, Scene_TF };

    // Units of the parent a second.
    float moveVelocity = 900;
    float minVelocity = 400;
    float maxVelocity = 2600;
    float acceleration = 4000;
    float rotateVelocity = 300;  // degrees a second

    static void Describe(Engine::Fields<TrackMover>& fields);

    /// On arrival the object goes back to the pool, and `onArrival` runs.
    void StartMove(Vec3 direction, Ref<Object> target, EndType type, Callback<> onArrival);

private:
    Engine::Routine Fly(Vec3 direction, Vec3 goal, Callback<> onArrival);
};
