#pragma once

#include "Framework/Framework.h"

class Player;

/// Answers one kind of the ball's contacts. The ball keeps it for a run, and whatever it has started ends with it.
class IPlayerTrigger : public Engine::Tracked {
public:
    explicit IPlayerTrigger(Player& ball) : m_ball(ball) {}

    virtual void OnEnter(Engine::Collider& other) = 0;
    virtual void OnExit(Engine::Collider& /*other*/) {}

protected:
    Player& m_ball;
};
