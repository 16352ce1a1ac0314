#pragma once

#include "Framework/Core/MonoSingleton.h"

#include <optional>

namespace ZorvikFramework {

/// Reports a sideways drag in each physics step, as a fraction of the screen's width.
/// The message `InputIsEnable` switches it off and on.
class InputManager : public MonoSingleton<InputManager> {
public:
    void SetDragHandler(Callback<float> handler) { m_dragHandler = std::move(handler); }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    Callback<float> m_dragHandler;
    std::optional<float> m_lastX;
    bool m_isInputEnable = true;
};

}  // namespace ZorvikFramework
