/*
 * Exposes the spin speed as a described field and eases it back, by tween, to the value held since
 * creation.
 */
#include "BallRunner/Rotater.h"

#include "Engine/Animation/Tween.h"

REGISTER_COMPONENT(Rotater);

void Rotater::Describe(Engine::Fields<Rotater>& fields) {
    fields.Add("RotateSpeed", &Rotater::RotateSpeed);
}

void Rotater::ResetRotateSpeed(float duration) {
    Engine::Tween::Value(this, RotateSpeed, m_oriRotateSpeed, duration, [this](Vec3 speed) { RotateSpeed = speed; });
}
