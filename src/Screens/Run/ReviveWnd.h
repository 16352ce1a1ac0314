#pragma once

#include "Framework/Windows/Window.h"
#include "Screens/Run/ReviveScreen.h"

/// Offers ways to go on after a fall. On one channel the offer lapses when no ad is at hand.
class ReviveWnd : public Window<ReviveWnd, ReviveScreen> {
private:
    void OnOpen() override;
    Engine::Routine Timing() override;
};
