#pragma once

// The small answers to the ball's contacts.

#include "BallRunner/IPlayerTrigger.h"

/// Ends the run in front of a block or a hammer.
class PlayerTriggerObstacle : public IPlayerTrigger {
public:
    using IPlayerTrigger::IPlayerTrigger;
    void OnEnter(Engine::Collider& other) override;
};

/// Ends the run at a splitting wall.
class PlayerTriggerDepart : public IPlayerTrigger {
public:
    using IPlayerTrigger::IPlayerTrigger;
    void OnEnter(Engine::Collider& other) override;
};

/// Parts the next unit of wall, and lowers the camera the first time.
class PlayerTriggerDepartFront : public IPlayerTrigger {
public:
    using IPlayerTrigger::IPlayerTrigger;
    void OnEnter(Engine::Collider& other) override;

private:
    bool m_isCamMoveDown = false;
};

/// Raises the camera towards the end of a splitting wall.
class PlayerTriggerDepartEnd : public IPlayerTrigger {
public:
    using IPlayerTrigger::IPlayerTrigger;
    void OnEnter(Engine::Collider& other) override;
};

/// Keeps the camera low under the big hammer.
class PlayerTriggerHam : public IPlayerTrigger {
public:
    using IPlayerTrigger::IPlayerTrigger;
    void OnEnter(Engine::Collider& other) override;
    void OnExit(Engine::Collider& other) override;
};

/// Switches to one of the other colour themes.
class PlayerTriggerChangeColor : public IPlayerTrigger {
public:
    using IPlayerTrigger::IPlayerTrigger;
    void OnEnter(Engine::Collider& other) override;
};

/// Bends the world in the directions of a curve marker.
class PlayerTriggerCurvedStart : public IPlayerTrigger {
public:
    using IPlayerTrigger::IPlayerTrigger;
    void OnEnter(Engine::Collider& other) override;

    /// Draws the sideways bend in to the ball, and lets it recede again from `endTime` of the song.
    Engine::Routine LoopLeftRight(float endTime);
    Engine::Routine LoopUpDown();

private:
    void Bend(int axis, float amount);
    Engine::Routine DrawIn(int axis);
    float TravelSince(float passTime) const;

    Vec2 m_bend;
};
