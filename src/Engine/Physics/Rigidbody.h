#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Marks the colliders on and below its object as moving, so that they meet triggers. Code moves it; while it is
/// neither locked nor kinematic it also falls, lands on solids and climbs low steps. Its origin is at its feet.
class Rigidbody : public Component {
public:
    bool Locked = true;
    bool IsKinematic = false;
    float StepHeight = 0.62f;
    float FootRadius = 0.25f;

    static void Describe(Fields<Rigidbody>& fields);

    /// For the frame loop, after the updates, so that a body is drawn standing on what it has just been moved over.
    static void SettleAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Settle(float seconds);
    std::optional<float> GroundHeight(Vec3 feet, float depth) const;

    float m_fallSpeed = 0;
};

}  // namespace Engine
