/*
 * Keeps bodies on the ground: enabled ones join a shared roster, and SettleAll runs Settle on each
 * with the frame's time. Settle asks GroundHeight for a floor within this frame's drop, then
 * shifts the body along the world's vertical by what it found.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Roster.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(Rigidbody);

namespace {

constexpr float kGravity = 9.81f;
constexpr float kClimbSpeed = 7;  // quick enough for stairs at a run, slow enough not to jerk the camera

Roster<Rigidbody>& Bodies() {
    static Roster<Rigidbody> bodies;
    return bodies;
}

}  // namespace

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("Locked", &Rigidbody::Locked)
        .Add("IsKinematic", &Rigidbody::IsKinematic)
        .Add("StepHeight", &Rigidbody::StepHeight)
        .Add("FootRadius", &Rigidbody::FootRadius);
}

void Rigidbody::SettleAll() {
    Bodies().ForEach([](Rigidbody& body) { body.Settle(Time::Delta()); });
}

void Rigidbody::OnEnable() {
    Bodies().Join(*this);
    m_fallSpeed = 0;
}

void Rigidbody::OnDisable() {
    Bodies().Leave(*this);
}

void Rigidbody::Settle(float seconds) {
    if (Locked || IsKinematic) {
        m_fallSpeed = 0;
        return;
    }

    const Vec3 feet = Self().Position();
    // The distance fallen at a steady pull: from rest over 0.1 s it is 0.049, and the speed
    // afterwards 0.981.
    const float drop = (m_fallSpeed + kGravity * seconds / 2) * seconds;
    // Ground below is landed on exactly. Ground above is climbed at kClimbSpeed: a step of 0.4 at
    // 0.02 s a frame takes three frames, as each lifts by at most 0.14.
    const std::optional<float> ground = GroundHeight(feet, drop);
    m_fallSpeed = ground ? 0 : m_fallSpeed + kGravity * seconds;

    // Adding to the local position keeps x and z exactly as code set them.
    const Vec3 lift = kUp * (ground ? std::min(*ground - feet.y, kClimbSpeed * seconds) : -drop);
    // Subtracting two converted points cancels the parent's own position, which a lift must not
    // include.
    const Ref<Object> parent = Self().Parent();
    const Vec3 localLift = parent ? parent->ToLocal(feet + lift) - parent->ToLocal(feet) : lift;
    Self().SetLocalPosition(Self().LocalPosition() + localLift);
}

// The rays start StepHeight above the feet, so a step is met from its top. The highest of four
// hits wins, so one side over an edge still holds the body up.
std::optional<float> Rigidbody::GroundHeight(Vec3 feet, float depth) const {
    std::optional<float> highest;
    for (const Vec3& side : {kForward, -kForward, kRight, -kRight}) {
        const Ray down{feet + side * FootRadius + kUp * StepHeight, -kUp};
        if (const std::optional<RayHit> hit = Physics::Raycast(down, StepHeight + depth))
            highest = std::max(hit->Point.y, highest.value_or(hit->Point.y));
    }
    return highest;
}

}  // namespace Engine
