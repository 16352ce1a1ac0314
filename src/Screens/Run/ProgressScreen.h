#pragma once

#include "Framework/Windows/Window.h"

/// A screen that covers everything else with a progress bar.
class ProgressScreen : public IWindow {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    int PopWndPriority() const override { return 5; }

    /// From 0 to 1.
    void UpdateSlider(float value) {
        SetFill("Fill", value);
        SetText("Percent", fmt::format("{:.0f}%", std::round(value * 100)));
    }
};
