#include "Engine/Animation/SplineFollower.h"

#include "Engine/Animation/Spline.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(SplineFollower);

void SplineFollower::Describe(Fields<SplineFollower>& fields) {
    fields.Add("Speed", &SplineFollower::Speed).Add("ArriveAt", &SplineFollower::ArriveAt);
}

void SplineFollower::Follow(Ref<Spline> spline) {
    m_spline = std::move(spline);
    m_fraction = 0;
    Following = true;
}

void SplineFollower::OnUpdate() {
    if (!Following || !m_spline)
        return;

    const float before = m_fraction;
    m_fraction = m_spline->Length() > 0 ? Clamp01(before + Speed * Time::Delta() / m_spline->Length()) : 1;
    Self().SetPosition(m_spline->PositionAt(m_fraction) + Vec3(Offset, 0));

    const auto crossed = [&](float place) { return before < place && place <= m_fraction; };
    if (crossed(m_spline->m_triggerAt))
        m_spline->m_trigger(*this);
    if (crossed(ArriveAt))
        OnArrived();
}

}  // namespace Engine
