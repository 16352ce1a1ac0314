#pragma once

#include "Framework/Windows/Window.h"

/// A screen for measuring the sound delay. Only its panel's close button stores the result.
class AdjustDelayWnd : public Window<AdjustDelayWnd> {
private:
    void OnOpen() override;
    void OnClose() override;
    void ResetText();
};
