#pragma once

#include "BallRunner/Obstacles/IObstacle.h"
#include "BallRunner/Road/RoadCenter.h"

/// A block that rises and sinks, and rests at both ends.
class ObsMoveBlock : public Engine::Component {
public:
    float OriHeight = 0;
    float MoveHeight = 0;

    bool CanMove = true;
    float DelayTime = 0;  // added to each of its rests

    static void Describe(Engine::Fields<ObsMoveBlock>& fields);

    // Each is one physics step.
    void Move();
    void ForceMoveUp();

private:
    float m_direction = 1;
    float m_stayTiming = 0;  // since it last set off
};

/// Moving blocks across the road. The lane of the sound point before them is held open for the ball.
class ObsMove : public IObstacle {
public:
    using Blocks = std::vector<Ref<ObsMoveBlock>>;

    std::vector<Blocks> Lanes;

    static void Describe(Engine::Fields<ObsMove>& fields);
    static float GetDelayTime();

    /// None when no row comes before its own.
    std::optional<int> OpenLane() const { return m_openLane; }

private:
    void OnSetRingData() override;
    void OnPhysicsStep() override;

    std::optional<int> m_openLane;
    float m_startTimeSecond = 0;
};
