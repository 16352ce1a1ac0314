/*
 * Turns a press or drag on the background into a tilt, which one shared step stores, shows through
 * the knob and passes to the animator; release and disabling run that step with zero tilt.
 */
#include "Framework/Core/MobileInputController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/RectTransform.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(MobileInputController);

void MobileInputController::Describe(Engine::Fields<MobileInputController>& fields) {
    fields.Add("Background", &MobileInputController::Background)
        .Add("Knob", &MobileInputController::Knob)
        .Add("offset", &MobileInputController::offset)
        .Add("PlayerAni", &MobileInputController::PlayerAni);
}

void MobileInputController::OnDrag(const Engine::PointerEvent& event) {
    const Vec2 tilt = (Background->ScreenToLocal(event.Position) - Background->LocalRect().Center()) / Travel();
    // A long pull is cut to length 1 and a short one kept: (3, 4) becomes (0.6, 0.8), while (0.3,
    // 0) is divided by 1.
    Tilt(tilt / std::max(1.0f, glm::length(tilt)), true);
}

void MobileInputController::Release() {
    Tilt(Vec2(0), false);
}

void MobileInputController::Tilt(Vec2 tilt, bool held) {
    Horizontal = tilt.x;
    Vertical = tilt.y;
    if (PlayerAni)
        PlayerAni->SetBool("Run", held);
    const Vec2 place = Background->LocalRect().Center() + tilt * Travel() * offset;
    Knob->Self().SetPosition(Background->Self().ToWorld({place, 0}));
}

Vec2 MobileInputController::Travel() const {
    // At least 1 on both axes, because OnDrag divides by it.
    return glm::max((Background->Size() - Knob->Size()) * 0.5f, Vec2(1));
}

}  // namespace ZorvikFramework
