/*
 * Shake starts a countdown, and OnLateUpdate then moves the camera around its resting local
 * position until the time runs out.
 */
#include "Run/Effects/CameraShake.h"

#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"

REGISTER_COMPONENT(CameraShake);

void CameraShake::Describe(Engine::Fields<CameraShake>& fields) {
    fields.Add("camTransform", &CameraShake::camTransform)
        .Add("shakeTimeValue", &CameraShake::shakeTimeValue)
        .Add("shakeAmount", &CameraShake::shakeAmount)
        .Add("decreaseFactor", &CameraShake::decreaseFactor)
        .Add("ShakeType", &CameraShake::ShakeType);
}

void CameraShake::OnEnable() {
    if (!camTransform)
        camTransform = Self();
    m_rest = camTransform->LocalPosition();
}

void CameraShake::Shake() {
    m_secondsLeft = shakeTimeValue;
    // Takes up the present z only; x and y still rest where OnEnable found them.
    m_rest.z = camTransform->LocalPosition().z;
}

void CameraShake::OnLateUpdate() {
    if (Engine::Input::DeveloperKeyPressed(Engine::Key::P))
        Shake();
    if (m_secondsLeft <= 0)
        return;

    // The sine runs on the time left: 0.3 seconds at 15 radians a second starts at sin(4.5), about
    // -0.98, and nears 0 at the end, which brings the camera back close to rest.
    camTransform->SetLocalPosition(m_rest + PickDirection() * shakeAmount * std::sin(decreaseFactor * m_secondsLeft));
    m_secondsLeft -= Engine::Time::Delta();
}

Vec3 CameraShake::PickDirection() const {
    if (ShakeType != Direction::Random)
        return ShakeType == Direction::Up     ? Engine::kUp
               : ShakeType == Direction::Left ? -Engine::kRight
                                              : Engine::kForward;

    const auto any = [] { return Engine::Random::Range(-1.0f, 1.0f); };
    // The cube root keeps the random points from crowding around the centre.
    return Engine::Normalized({any(), any(), any()}) * std::cbrt(Engine::Random::Value());
}
