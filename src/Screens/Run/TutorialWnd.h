#pragma once

#include "Framework/Windows/Window.h"
#include "Screens/Run/TutorialScreen.h"

/// How to play, for the very first run.
class TutorialWnd : public Window<TutorialWnd, TutorialScreen> {
private:
    void OnOpen() override;
    void OnStart() override;
};
