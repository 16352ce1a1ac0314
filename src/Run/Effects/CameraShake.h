#pragma once

#include "Framework/Framework.h"

/// Rattles a camera for a moment.
class CameraShake : public Engine::Component {
public:
    enum class Direction { Random, Up, Left, Forward };

    Ref<Object> camTransform;     // its own object unless set
    float shakeTimeValue = 0.3f;  // seconds
    float shakeAmount = 0.1f;
    float decreaseFactor = 15;  // radians a second
    Direction ShakeType = Direction::Up;

    static void Describe(Engine::Fields<CameraShake>& fields);

    void Shake();

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    Vec3 PickDirection() const;

    Vec3 m_rest;
    float m_secondsLeft = 0;
};
