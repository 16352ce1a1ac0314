#pragma once

#include "Framework/Framework.h"

namespace Engine {
class Spline;
}

/// Carries a camera along a path once it is told to begin, and stops at the path's end.
class CameraDollyCart : public Engine::Component {
public:
    enum class UpdateMethod { Update, FixedUpdate, LateUpdate };

    Ref<Engine::Spline> Path;
    UpdateMethod Method = UpdateMethod::Update;
    float Speed = 0;     // units a second
    float Position = 0;  // units along the path
    bool isBegin = false;
    Signal<> OnCompelete;

    static void Describe(Engine::Fields<CameraDollyCart>& fields);

    void SetCartPosition(float distance);

private:
    void OnUpdate() override { AdvanceIf(UpdateMethod::Update); }
    void OnPhysicsStep() override { AdvanceIf(UpdateMethod::FixedUpdate); }
    void OnLateUpdate() override { AdvanceIf(UpdateMethod::LateUpdate); }
    void AdvanceIf(UpdateMethod moment);

    Vec3 m_lastPosition;
};
