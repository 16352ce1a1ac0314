#pragma once

#include "BallRunner/Obstacles/IObstacle.h"

/// One unit of a wall across the road, which parts down the middle as the ball comes.
class Depart : public IObstacle {
public:
    Ref<Object> LeftTs;
    Ref<Object> RightTs;

    static void Describe(Engine::Fields<Depart>& fields);

    void StartSplit() { m_canSplit = true; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    Vec3 m_oriLeftBoxPos;
    Vec3 m_oriRightBoxPos;
    float m_percent = 0;
    bool m_canSplit = false;
};
