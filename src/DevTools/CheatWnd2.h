#pragma once

#include "Framework/Windows/Window.h"

/// The developer console, behind eight quick taps on the diamonds. docs/console.md lists its commands.
class CheatWnd2 : public Window<CheatWnd2> {
private:
    void OnOpen() override;
    void CheatClick();
    static void SwitchLang();
};
