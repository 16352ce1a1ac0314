#pragma once

#include "Framework/Windows/Window.h"
#include "Screens/Run/ReviveScreen.h"

/// The revive offer whose only way on is the next song. It never lapses.
class ReviveWndSkipChannel : public Window<ReviveWndSkipChannel, ReviveScreen> {
private:
    void OnOpen() override;
    Engine::Routine Timing() override;
};
