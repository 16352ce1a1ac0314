// The ball's speed, and the simulations of its flights that hang things in the air where it will pass.

#include "Run/GameManager.h"

#include "BallRunner/Obstacles/Obstacles.h"
#include "BallRunner/PlayerMgr.h"
#include "Framework/Core/Utils.h"

namespace {

using Engine::Time::kPhysicsStep;

// Eight units a beat times Bpm / 60 beats a second: 120 BPM gives 16 units a second.
constexpr float kSpeedPerBpm = 0.13333334f;  // eight units a beat

/// A flight off a ramp. On the way it finds the gravity that brings the ball down at the ramp's end time.
struct RampFlight {
    static constexpr float kStartHeight = 1.1f;

    Ref<Rampway> Ramp;
    Ref<Object> Placed;  // may be none
    float PosTime = 0;   // seconds into the flight at which it hangs
    float FlySpeed = 0;
    float RisingSeconds = 0;
    float RampSeconds = 0;

    float Time = 0, FlyUpTime = 0, FlyDownTime = 0;
    float Height = kStartHeight;
    // Empty while the ball rises; having a value marks that the turn at the top has been worked
    // out.
    std::optional<float> Gravity;
    bool IsPlaced = false;

    // One physics step. False takes the flight out of the queue, which also happens when its ramp
    // is gone.
    bool operator()() {
        if (!Ramp)
            return false;
        Time += kPhysicsStep;
        if (Time >= RisingSeconds)
            return Descend();
        Rise();
        return true;
    }

    void Rise() {
        Height += kPhysicsStep * FlySpeed;
        FlyUpTime += kPhysicsStep;
        // The climb is steady while the ball is on the ramp; after that a fixed amount comes off
        // at every step, and the floor of 0 keeps the rise from becoming a fall.
        if (Time >= RampSeconds)
            FlySpeed = std::max(FlySpeed - GameManager::kFlyMG, 0.0f);
        // An object that hangs on the way up makes its own height the ramp's MaxHeight, and
        // TurnDownwards then leaves that alone.
        if (Time >= PosTime && !IsPlaced) {
            Ramp->MaxHeight = Height;
            Place(Height);
        }
    }

    bool Descend() {
        // Runs once, on the first falling step. Even a flight whose object was placed during the
        // rise gets this far, so the ramp still receives its gravity.
        if (!Gravity)
            TurnDownwards();
        FlyDownTime += kPhysicsStep;
        if (Time < PosTime)
            return true;
        if (!IsPlaced)
            Place(Height - *Gravity * FlyDownTime * FlyDownTime / 2);
        // Height stays at the top of the flight and the fall is taken from it: from 9, with
        // gravity 20 and 0.5 seconds of falling, the object hangs at 6.5.
        return false;
    }

    // The fall is given the road length that LengthOf makes of the rising time, hence the factor
    // from seconds to milliseconds. It uses CurrentPlayer untested, relying on the check in
    // OnPhysicsStep.
    void TurnDownwards() {
        const GameManager& game = GameManager::Instance();
        if (!IsPlaced)
            Ramp->MaxHeight = Height;
        Gravity = game.GetGravity(game.LengthOf(RisingSeconds * 1000),
                                  Height - PlayerMgr::Instance().CurrentPlayer->RestingHeight());
        Ramp->FlyGravity = *Gravity;
        Ramp->FlyUpTime = FlyUpTime;
    }

    void Place(float y) {
        if (Placed)
            Placed->SetLocalY(y);
        // Set even when there is no object, so a flight that carries nothing ends in the same way.
        IsPlaced = true;
    }
};

/// A fall from one road to the next.
struct RoadDrop {
    static constexpr float kExtraDrop = 0.1f;

    Ref<Object> Placed;
    float PosTime = 0;
    float Gravity = 0;
    float Time = 0;

    bool operator()() {
        Time += kPhysicsStep;
        if (Time < PosTime)
            return true;
        // The object is moved once, down from the height it was created at. Gravity 20 after 0.5
        // seconds lowers it by 2.5, plus the extra 0.1.
        if (Placed)
            Placed->SetLocalY(Placed->LocalPosition().y - Gravity * Time * Time / 2 - kExtraDrop);
        return false;
    }
};

}  // namespace

float GameManager::ForwardSpeed() const {
    return Bpm * kSpeedPerBpm;
}

float GameManager::LengthOf(float milliseconds) const {
    return Utils::ComputeFowardLength(milliseconds, CurrentBpm, MinLength);
}

// Solves height = gravity * seconds² / 2 for gravity. At 120 BPM a distance of 16 takes one
// second, so a height of 5 needs a gravity of 10. The sign of the distance does not matter.
float GameManager::GetGravity(float distanceZ, float height) const {
    // No fall takes less than a step, which also keeps one of no length finite.
    const float seconds = std::max(std::abs(distanceZ / ForwardSpeed()), kPhysicsStep);
    return 2 * height / (seconds * seconds);
}

float GameManager::DropLength(const RingData& roadEnd, const RingData& nextRoadStart) const {
    return LengthOf(RingDataManager::GetStartTime(nextRoadStart) + NextRoadLandTimeOffset -
                    RingDataManager::GetStartTime(roadEnd));
}

// Speeds and times are fixed when the flight is queued, so a later change of Bpm does not reach
// them. A ramp 8 long at 120 BPM gives 0.5 RampSeconds.
void GameManager::ComputeAfterRampHeight(float flySpeed, Ref<Object> ts, float posTime, Rampway& rampway) {
    m_physicsStepActionList.push_back({RampFlight{.Ramp = rampway,
                                                  .Placed = std::move(ts),
                                                  .PosTime = posTime,
                                                  .FlySpeed = flySpeed,
                                                  .RisingSeconds = rampway.RisingSeconds(),
                                                  .RampSeconds = rampway.Length / ForwardSpeed()}});
}

// The height between roads is known beforehand, so gravity is worked out here rather than during
// the flight.
void GameManager::ComputeAirHeight(float distanceZ, float posTime, Ref<Object> ts) {
    m_physicsStepActionList.push_back({RoadDrop{std::move(ts), posTime, GetGravity(distanceZ, RoadHorizontalDis)}});
}

void GameManager::OnPhysicsStep() {
    if (!PlayerMgr::Instance().CurrentPlayer)
        return;
    for (KavelEventData& flight : m_physicsStepActionList)
        flight.CanPhysicsStep = flight.Event();
    // Finished flights are only marked in the loop and removed after it, so that the walk is not
    // disturbed.
    std::erase_if(m_physicsStepActionList, [](const KavelEventData& flight) { return !flight.CanPhysicsStep; });
}
