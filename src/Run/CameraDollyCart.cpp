/*
 * Moves its object along the spline by Speed times the frame time, at whichever of the three
 * update moments Method names. Nothing moves until isBegin is set from outside.
 */
#include "Run/CameraDollyCart.h"

#include "Engine/Animation/Spline.h"

REGISTER_COMPONENT(CameraDollyCart);

void CameraDollyCart::Describe(Engine::Fields<CameraDollyCart>& fields) {
    fields.Add("Path", &CameraDollyCart::Path)
        .Add("Method", &CameraDollyCart::Method)
        .Add("Speed", &CameraDollyCart::Speed);
}

void CameraDollyCart::AdvanceIf(UpdateMethod moment) {
    if (moment == Method)
        SetCartPosition(Position + Speed * Engine::Time::Delta());
}

void CameraDollyCart::SetCartPosition(float distance) {
    if (!isBegin || !Path)
        return;

    Position = std::clamp(distance, 0.0f, Path->Length());
    const float fraction = Engine::InverseLerp(0, Path->Length(), Position);
    const Vec3 place = Path->PositionAt(fraction);
    Self().SetPosition(place);
    Self().SetRotation(Path->RotationAt(fraction));

    // Clamping holds the cart at the last point, so a repeated place is taken as the end of the
    // ride; isBegin is cleared before the signal fires.
    if (place == std::exchange(m_lastPosition, place)) {
        isBegin = false;
        OnCompelete();
    }
}
