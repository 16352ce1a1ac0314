#pragma once

// The obstacles that only stand there. What touching one means is up to the ball.

#include "BallRunner/Obstacles/IObstacle.h"
#include "BallRunner/Road/ObstacleType.h"

class IRoad;

/// A beat to hit.
class SoundPoint : public IObstacle {
public:
    /// Takes the colour of the last colour show.
    void ChangeMatColor();
};

/// A block in a lane.
class ObsBlock : public IObstacle {
public:
    int ObsBlockNum = 1;  // its look, from 1 to 3

    /// The second and third looks take the colour of the last colour show.
    void ChangeMatColor();
};

/// Throws the ball up until halfway to its row's end time.
class Rampway : public IObstacle {
public:
    float Angle = 0;
    float Length = 0;  // over which the simulated flight keeps its speed
    ObstacleType RampType = ObstacleType::Ramp;

    // Found by the flight simulation.
    float FlyGravity = 0;
    float FlyUpTime = 0;
    float MaxHeight = 0;

    static void Describe(Engine::Fields<Rampway>& fields);

    float FlySpeed(float forwardSpeed) const { return forwardSpeed * std::tan(glm::radians(Angle)); }
    /// The two full ramps have no `StartTime`, so theirs is long; that keeps the last flight level with the turntable.
    float RisingSeconds() const { return (RingData().EndTime - RingData().StartTime) * 0.5f * 0.001f; }
};

/// A speed-up gate.
class SpeedUp : public IObstacle {
public:
    bool CanSpeedUp = true;
};

/// Catches a ball that falls below its road.
class RoadFall : public IObstacle {
public:
    Ref<IRoad> Road;

    /// Spans that length, from `offset` behind itself.
    void ChangeCollider(float length, float offset);
};

/// The big hammer at the head of a row of small ones. It faces the ball, so its -z runs along them.
class HamA : public IObstacle {
public:
    /// Stretches its trigger over that many units.
    void SetHamBCount(int count);
};
