#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A shot: where a camera would stand and look. The `CameraDirector` shows the one of the highest priority.
class VirtualCamera : public Component {
public:
    int Priority = 0;
    float BlendSeconds = 0.8f;  // into this shot; 0 cuts

    /// It stands at the target plus `FollowOffset` (along the world's axes), then `Distance` back along its own view.
    /// Without a target it stays where it is put.
    Ref<Object> Follow;
    Vec3 FollowOffset;
    float Distance = 0;
    /// The share of the picture's width in which the target may move sideways without the camera following.
    float DeadZoneWidth = 0;
    Vec3 Damping;  // seconds to catch up, along each of the world's axes
    /// 1 along each of the world's axes that it follows the target on, 0 along one where it stays where it is put.
    Vec3 FollowAxes{1, 1, 1};

    /// Without one it keeps its own rotation.
    Ref<Object> LookAt;
    Vec3 LookOffset;

    float FieldOfView = 60;  // vertical
    float NearClip = 0.3f;

    static void Describe(Fields<VirtualCamera>& fields);

    /// Of those with the highest priority, the last enabled; null when there is no shot.
    static VirtualCamera* Foremost();

    /// Moves it after its targets. A shot that was not stepped on the last frame, or whose target leapt, has no lag.
    void Step(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    void TrackTarget(float seconds);

    Vec3 m_tracked;  // the target's position as the camera has it, after dead zone and damping
    Vec3 m_lastTarget;
    std::int64_t m_steppedFrame = -2;
};

}  // namespace Engine
