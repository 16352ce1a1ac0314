#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Spline;

/// Carries its object along a spline without turning it.
class SplineFollower : public Component {
public:
    float Speed = 10;  // units a second
    bool Following = false;
    Vec2 Offset;  // along the world's x and y
    float ArriveAt = 0.95f;
    /// Raised once, on passing `ArriveAt`.
    Signal<> OnArrived;

    static void Describe(Fields<SplineFollower>& fields);

    /// Sets `Following`, and starts that far along the spline. Before its beginning the way is straight.
    void Follow(Ref<Spline> spline, float startDistance = 0);
    /// Moves on at once, which is how an owner that keeps `Speed` at 0 sets the pace itself.
    void Advance(float distance);
    /// How far along the spline it is, up to 1.
    float Fraction() const { return m_fraction; }

private:
    void OnUpdate() override;

    Ref<Spline> m_spline;
    float m_fraction = 0;
};

}  // namespace Engine
