#pragma once

#include "Framework/Windows/Window.h"

/// The screen before a run: the song, the runner and the start button.
class PrepareWnd : public Window<PrepareWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Main; }

    static void StartGame();

private:
    void OnOpen() override;
    static Engine::Routine TurnBack1();
};
