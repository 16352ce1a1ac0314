#pragma once

// What sets one ball apart from another.

#include "Framework/Framework.h"

namespace Engine {
class Animator;
class Drawable;
}  // namespace Engine

class Rotater;

/// What a ball does on a road instead of spinning.
class IPlayerAction : public Engine::Component {
public:
    Ref<::Rotater> Rotater;

    static void Describe(Engine::Fields<IPlayerAction>& fields);

    virtual void SetCanAction(bool /*canAction*/) {}
    void SetRotaterEnable(bool enable);
};

/// Hovers, and twice as busily in the air.
class PlayerFly : public IPlayerAction {
public:
    Ref<Engine::Animator> Animator;

    static void Describe(Engine::Fields<PlayerFly>& fields);

private:
    void OnFirstFrame() override;
};

/// Bounces its own object, which is a child of the ball.
class PlayerJump : public IPlayerAction {
public:
    Vec3 HeightMin;
    Vec3 HeightMax;
    float Speed = 1;  // ways up or down a second

    static void Describe(Engine::Fields<PlayerJump>& fields);

    void SetCanAction(bool canAction) override { m_canJump = canAction; }

private:
    void OnUpdate() override;

    float m_percent = 0;
    bool m_canJump = false;
    bool m_isUp = true;
};

/// Tells a ball's material whether it is seen from above, as in a run, or from the front.
class PlayerBall1 : public Engine::Component {
public:
    Ref<Engine::Drawable> MeshRenderer;

    static void Describe(Engine::Fields<PlayerBall1>& fields);

private:
    void OnFirstFrame() override;
};
