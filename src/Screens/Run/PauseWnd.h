#pragma once

#include "Framework/Windows/Window.h"

/// Stands over a paused run until the player goes on.
class PauseWnd : public Window<PauseWnd> {
private:
    void OnOpen() override;
    void OnClose() override;
    void ContinueGame();
};
