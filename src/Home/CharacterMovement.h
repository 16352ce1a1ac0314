#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {
class MobileInputController;
}

/// Walks the girl through her home, for a camera that looks along +x. Her object also has a `Walker`.
class CharacterMovement : public Engine::Component {
public:
    float speed = 5;              // units a second
    float turnSmoothTime = 0.2f;  // seconds
    Ref<MobileInputController> m_inpul_left;
    /// The keyboard moves her instead of the joystick, which still turns her.
    bool PC = true;

    static void Describe(Engine::Fields<CharacterMovement>& fields);

private:
    void OnUpdate() override;
    void TurnTowards(float yaw);

    float m_turnSpeed = 0;  // degrees a second
};
