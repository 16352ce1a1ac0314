#pragma once

#include "Framework/Framework.h"

#include <optional>

namespace ZorvikFramework {

/// Keeps its canvas's child "SafeArea" below any notch. The area always reaches the bottom of the screen.
class SetCanvasBounds : public Engine::Component {
public:
    bool hasNotch = false;  // if so, `notchHeight` overrules what the screen reports
    int notchHeight = 80;   // pixels

    static void Describe(Engine::Fields<SetCanvasBounds>& fields);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    std::optional<Engine::Rect> m_applied;  // in fractions of the screen
};

}  // namespace ZorvikFramework
