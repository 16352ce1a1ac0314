/*
 * Moves the walker on each update from the keyboard or the joystick, and turns her smoothly by the
 * joystick. The turning speed is carried from one update to the next.
 */
#include "Home/CharacterMovement.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Walker.h"
#include "Framework/Core/MobileInputController.h"

REGISTER_COMPONENT(CharacterMovement);

namespace {

constexpr float kCameraYaw = 90;

Vec2 KeyboardAxes() {
    using enum Engine::Key;
    // Arrow and letter count once together, and opposite directions cancel to 0.
    const auto held = [](Engine::Key arrow, Engine::Key letter) {
        return Engine::Input::KeyHeld(arrow) || Engine::Input::KeyHeld(letter) ? 1.0f : 0.0f;
    };
    return {held(Right, D) - held(Left, A), held(Up, W) - held(Down, S)};
}

}  // namespace

void CharacterMovement::Describe(Engine::Fields<CharacterMovement>& fields) {
    fields.Add("speed", &CharacterMovement::speed)
        .Add("turnSmoothTime", &CharacterMovement::turnSmoothTime)
        .Add("m_inpul_left", &CharacterMovement::m_inpul_left)
        .Add("PC", &CharacterMovement::PC);
}

void CharacterMovement::OnUpdate() {
    const Vec2 stick = m_inpul_left->Coordinate();
    const Vec2 input = PC ? KeyboardAxes() : stick;
    // Up on the input is +x in the world and right is -z, to suit the camera.
    Self().Require<Engine::Walker>().Move(Vec3(input.y, 0, -input.x) * speed * Engine::Time::Delta());
    // A stick at (1, 1) gives 45 + 90 = 135 degrees, which faces the movement (1, 0, -1).
    if (stick.x != 0 && stick.y != 0)
        TurnTowards(glm::degrees(std::atan2(stick.x, stick.y)) + kCameraYaw);
}

/// One exact step of a critically damped spring, along the shorter arc.
void CharacterMovement::TurnTowards(float yaw) {
    const float seconds = Engine::Time::Delta();
    const float stiffness = 2 / turnSmoothTime;
    const float decay = std::exp(-stiffness * seconds);
    const float error = Engine::DeltaAngle(yaw, Self().Euler().y);
    // From rest, 90 degrees off, with a smooth time of 0.2 and a step of 0.1 s: stiffness is 10,
    // decay about 0.37 and drift 90, so about 66 degrees remain.
    const float drift = (m_turnSpeed + stiffness * error) * seconds;
    m_turnSpeed = (m_turnSpeed - stiffness * drift) * decay;
    Self().SetEuler({0, yaw + (error + drift) * decay, 0});
}
