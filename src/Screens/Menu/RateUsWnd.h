#pragma once

#include "Framework/Windows/Window.h"

/// Asks the player for a rating.
class RateUsWnd : public Window<RateUsWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }
    int PopWndPriority() const override { return 3; }
    bool IsCutOff() const override { return true; }
};
