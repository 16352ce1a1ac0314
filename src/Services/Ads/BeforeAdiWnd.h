#pragma once

#include "Framework/Windows/Window.h"

/// A short countdown that announces an interstitial, shows it, and hides.
class BeforeAdiWnd : public Window<BeforeAdiWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    int PopWndPriority() const override { return 5; }

    /// Cuts the countdown short.
    void CheckPlayAdiAndHide();
    void StopTiming() { m_timing.Stop(); }

private:
    void OnOpen() override { StartTiming(); }
    void OnShow() override { StartTiming(); }

    void StartTiming();
    Engine::Routine Timing();

    Engine::RoutineHandle m_timing;
};
