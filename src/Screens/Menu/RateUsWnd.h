#pragma once

#include "Framework/Windows/Window.h"

/// Asks the player for a rating. After either answer it never opens by itself again.
class RateUsWnd : public Window<RateUsWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }
    int PopWndPriority() const override { return 3; }
    bool IsCutOff() const override { return true; }

private:
    void OnOpen() override;
    void Answer(bool isTopScore);
    static void CalCulateOpenTimes();
};
