/*
 * Moves an object along a spline by adding to a fraction of its length. `Follow` sets the start,
 * and `Advance` places the object before it fires the spline's trigger and then the arrival, so
 * handlers find it already moved.
 */
#include "Engine/Animation/SplineFollower.h"

#include "Engine/Animation/Spline.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(SplineFollower);

void SplineFollower::Describe(Fields<SplineFollower>& fields) {
    fields.Add("Speed", &SplineFollower::Speed).Add("ArriveAt", &SplineFollower::ArriveAt);
}

void SplineFollower::Follow(Ref<Spline> spline, float startDistance) {
    m_spline = std::move(spline);
    m_fraction = m_spline && m_spline->Length() > 0 ? startDistance / m_spline->Length() : 0;
    Following = true;
}

void SplineFollower::OnUpdate() {
    Advance(Speed * Time::Delta());
}

void SplineFollower::Advance(float distance) {
    if (!Following || !m_spline)
        return;

    const float before = m_fraction;
    const float length = m_spline->Length();
    m_fraction = length > 0 ? std::min(before + distance / length, 1.0f) : 1;
    // A fraction of -0.1 on a length of 50 puts it 5 units behind the start.
    const Vec3 runUp = m_spline->RotationAt(0) * kForward * (std::min(m_fraction, 0.0f) * length);
    Self().SetPosition(m_spline->PositionAt(Clamp01(m_fraction)) + runUp + Vec3(Offset, 0));

    // Two steps that meet at a place cross it once; a follower that starts on it does not cross
    // it.
    const auto crossed = [&](float place) { return before < place && place <= m_fraction; };
    if (crossed(m_spline->m_triggerAt))
        m_spline->m_trigger(*this);
    if (crossed(ArriveAt))
        OnArrived();
}

}  // namespace Engine
