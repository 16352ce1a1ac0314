#pragma once

#include "Framework/Windows/Window.h"

/// Points at the hair-colour button of the prepare screen.
class GuideWnd : public Window<GuideWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

private:
    void OnOpen() override;
    Engine::Routine SwitchActiveLoop();
};
