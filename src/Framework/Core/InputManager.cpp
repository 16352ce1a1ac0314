/*
 * Turns the pointer's movement between physics steps into drag fractions for one handler.
 */
#include "Framework/Core/InputManager.h"

#include "Engine/Core/Dispatcher.h"
#include "Engine/Host/Screen.h"
#include "Engine/Input/Input.h"
#include "Framework/Core/EMessageType.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(InputManager);

void InputManager::OnFirstFrame() {
    Engine::Dispatcher::AddListener(EMessageType::InputIsEnable, this,
                                    [this](const Engine::Message& message) { m_isInputEnable = message.As<bool>(); });
}

void InputManager::OnPhysicsStep() {
    // Forgets the last position, so that the next press starts with no movement instead of a jump.
    if (!m_isInputEnable || !Engine::Input::PointerHeld())
        return m_lastX.reset();
    const float x = Engine::Input::Pointer().x;
    // From 540 to 594 on a screen 1080 wide, the handler gets 0.05.
    const float moved = x - m_lastX.value_or(x);
    m_lastX = x;
    m_dragHandler(moved / Engine::Screen::Width());
}

}  // namespace ZorvikFramework
