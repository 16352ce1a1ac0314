#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class VirtualCamera;

/// Makes the camera on its object show the foremost virtual camera, and blends when another takes over.
class CameraDirector : public Component {
public:
    /// On a screen narrower than this (width over height), the picture gains height instead of losing width.
    float NarrowestAspect = 0;

    static void Describe(Fields<CameraDirector>& fields);

    Ref<VirtualCamera> CurrentShot() const { return m_shot; }

    /// For the frame loop.
    static void StepAll();

private:
    struct Framing {
        Vec3 Position;
        Quat Rotation;
        float FieldOfView = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Step(float seconds);
    void CutTo(VirtualCamera& shot);

    Ref<VirtualCamera> m_shot;
    Framing m_shown;
    // The picture at the last cut, as seen from the new shot, so that a blend keeps pace with a moving target.
    Framing m_blendOffset;
    float m_blendSeconds = 0;
    float m_blendLeft = 0;
};

}  // namespace Engine
