/*
 * Keeps the enabled shots in one roster, picks the foremost of them, and moves a shot after its
 * target. A step places the camera before turning it, so that it aims from its new position. The
 * smoothed target position is carried from step to step, and the frame number of the last step
 * tells whether it is still fresh.
 */
#include "Engine/Animation/VirtualCamera.h"

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Roster.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Screen.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(VirtualCamera);

namespace {

constexpr float kLeap = 12;  // a target that moves this far in one frame was put there

Roster<VirtualCamera>& Shots() {
    static Roster<VirtualCamera> shots;
    return shots;
}

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Add("Priority", &VirtualCamera::Priority)
        .Add("BlendSeconds", &VirtualCamera::BlendSeconds)
        .Add("Follow", &VirtualCamera::Follow)
        .Add("FollowOffset", &VirtualCamera::FollowOffset)
        .Add("Distance", &VirtualCamera::Distance)
        .Add("DeadZoneWidth", &VirtualCamera::DeadZoneWidth)
        .Add("Damping", &VirtualCamera::Damping)
        .Add("FollowAxes", &VirtualCamera::FollowAxes)
        .Add("LookAt", &VirtualCamera::LookAt)
        .Add("LookOffset", &VirtualCamera::LookOffset)
        .Add("FieldOfView", &VirtualCamera::FieldOfView)
        .Add("NearClip", &VirtualCamera::NearClip);
}

VirtualCamera* VirtualCamera::Foremost() {
    VirtualCamera* foremost = nullptr;
    Shots().ForEach([&](VirtualCamera& shot) {
        // With `>=` a later shot wins a tie: priorities 5, 9, 9 give the third.
        if (!foremost || shot.Priority >= foremost->Priority)
            foremost = &shot;
    });
    return foremost;
}

void VirtualCamera::Step(float seconds) {
    if (Follow) {
        TrackTarget(seconds);
        const Vec3 followed = m_tracked + FollowOffset - Self().Forward() * Distance;
        // Mixes per axis: `FollowAxes` of 1, 0, 1 takes x and z from the target and keeps the
        // camera's own y.
        Self().SetPosition(glm::mix(Self().Position(), followed, FollowAxes));
        m_steppedFrame = Time::Frame();
    }
    if (LookAt)
        Self().LookAt(LookAt->Position() + LookOffset);
}

void VirtualCamera::TrackTarget(float seconds) {
    const Vec3 target = Follow->Position();
    // The exchange comes first so that the last target is stored whichever test holds. After a
    // step on frame 10, frame 11 keeps its lag and frame 12 snaps; the initial -2 makes a first
    // step on frame 0 snap too.
    if (glm::distance(std::exchange(m_lastTarget, target), target) > kLeap || m_steppedFrame + 1 < Time::Frame())
        m_tracked = target;

    // How far the tracked point lies in front of the camera along its view, as the offset may have
    // a part along it.
    const float depth = std::abs(Distance - glm::dot(FollowOffset, Self().Forward()));
    const float halfPicture = depth * std::tan(glm::radians(FieldOfView) / 2) * Screen::Width() / Screen::Height();
    const float slack = halfPicture * std::max(DeadZoneWidth, 0.0f);

    Vec3 error = target - m_tracked;
    // Takes the tolerated sideways part out of the error: 3 units to the right with a slack of 2
    // leave 1 to catch up, so the target comes to rest at the zone's edge.
    error -= Self().Right() * std::clamp(glm::dot(error, Self().Right()), -slack, slack);
    for (int axis = 0; axis < 3; ++axis)
        m_tracked[axis] += error[axis] * DampedShare(Damping[axis], seconds);
}

void VirtualCamera::OnEnable() {
    Shots().Join(*this);
}

void VirtualCamera::OnDisable() {
    Shots().Leave(*this);
}

}  // namespace Engine
