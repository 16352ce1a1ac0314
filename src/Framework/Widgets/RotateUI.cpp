/*
 * Scales the turn by the frame time, so its rate does not depend on the frame rate.
 */
#include "Framework/Widgets/RotateUI.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(RotateUI);

void RotateUI::Describe(Engine::Fields<RotateUI>& fields) {
    fields.Add("Speed", &RotateUI::Speed);
}

void RotateUI::OnUpdate() {
    Self().Rotate({0, 0, Speed * Engine::Time::Delta()});
}

}  // namespace ZorvikFramework
