#pragma once

#include "Framework/Windows/Window.h"

/// A window around the panel that sets how strongly a drag steers the ball.
class SensitivityWnd : public Window<SensitivityWnd> {
private:
    void OnOpen() override;
    void OnIngameSettingClose();
};
