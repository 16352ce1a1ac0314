/*
 * Polls the pointer in each update, and raises PointDownEvent on a press.
 */
#include "Framework/Core/ClickManger.h"

#include "Engine/Input/Input.h"

namespace ZorvikFramework {

void ClickManger::OnUpdate() {
    if (Engine::Input::PointerPressed())
        PointDownEvent();
}

}  // namespace ZorvikFramework
