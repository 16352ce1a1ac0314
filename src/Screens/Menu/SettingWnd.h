#pragma once

#include "Framework/Windows/Window.h"

/// The settings: sound delay, vibration and language, and the ways to the rating prompt and the game's pages.
class SettingWnd : public Window<SettingWnd> {
private:
    void OnOpen() override;
    void OnActive() override;
    void OnClose() override;
    void OnVibrateToggle();
    void DisplayVibrate();
};
