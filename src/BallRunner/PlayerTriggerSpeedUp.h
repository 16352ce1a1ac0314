#pragma once

#include "BallRunner/IPlayerTrigger.h"

/// Gives the feel of speed for a while after a gate. The ball's real speed belongs to the song, and stays.
class PlayerTriggerSpeedUp : public IPlayerTrigger {
public:
    using IPlayerTrigger::IPlayerTrigger;
    void OnEnter(Engine::Collider& other) override;

private:
    Engine::Routine RunOut();
    /// Counts play time only, and ends early when the ball has failed.
    Engine::Routine WaitUntilTiming(float seconds);
    void Reset();

    bool m_canTrigger = true;
    float m_timing = 0;
    Engine::RoutineHandle m_cor;
};
