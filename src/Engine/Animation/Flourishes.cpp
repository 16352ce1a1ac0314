/*
 * Moves, turns or scales an object a little each frame. The swinging motions multiply their reach
 * by one shared sine of `Time::Now`, so they need no clock of their own. Growing in is left to a
 * tween, started on enable and completed on disable.
 */
#include "Engine/Animation/Flourishes.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(Spin);
REGISTER_COMPONENT(Bob);
REGISTER_COMPONENT(Sway);
REGISTER_COMPONENT(Pulse);
REGISTER_COMPONENT(PopIn);

void Spin::Describe(Fields<Spin>& fields) {
    fields.Add("Speed", &Spin::Speed);
}

void Spin::OnUpdate() {
    Self().Rotate(Speed * Time::Delta());
}

void Oscillation::Describe(Fields<Oscillation>& fields) {
    fields.Add("Period", &Oscillation::Period).Add("Phase", &Oscillation::Phase);
}

float Oscillation::Wave() const {
    // A period of 1.5 and a phase of 0.25 give sin(pi / 2) = 1 at time 0. A period of 0 or less
    // holds still.
    return Period > 0 ? static_cast<float>(std::sin((Time::Now() / Period + Phase) * 2 * std::numbers::pi)) : 0;
}

void Bob::Describe(Fields<Bob>& fields) {
    fields.Inherit<Oscillation>().Add("Reach", &Bob::Reach);
}

void Bob::OnUpdate() {
    const Vec3 offset = Reach * Wave();
    // Takes back the last offset while adding the new one, so movement from elsewhere is kept.
    Self().SetLocalPosition(Self().LocalPosition() + offset - std::exchange(m_offset, offset));
}

void Sway::Describe(Fields<Sway>& fields) {
    fields.Inherit<Oscillation>().Add("Reach", &Sway::Reach);
}

void Sway::OnFirstFrame() {
    m_rest = Self().LocalRotation();
}

void Sway::OnUpdate() {
    Self().SetLocalRotation(m_rest * FromEuler(Reach * Wave()));
}

void Pulse::Describe(Fields<Pulse>& fields) {
    fields.Inherit<Oscillation>().Add("Reach", &Pulse::Reach);
}

void Pulse::OnFirstFrame() {
    m_rest = Self().LocalScale();
}

void Pulse::OnUpdate() {
    Self().SetLocalScale(m_rest * (1.0f + Reach * Wave()));
}

void PopIn::Describe(Fields<PopIn>& fields) {
    fields.Add("From", &PopIn::From).Add("Seconds", &PopIn::Seconds).Add("Delay", &PopIn::Delay);
}

void PopIn::OnEnable() {
    const Vec3 size = Self().LocalScale();
    Self().SetLocalScale(size * From);
    m_pop = Tween::Scale(Self(), size, Seconds).SetEase(Ease::OutBack).SetDelay(Delay);
}

void PopIn::OnDisable() {
    // A pop cut short would leave a partial size, which the next `OnEnable` would take for the
    // full one.
    m_pop.Complete();
}

}  // namespace Engine
