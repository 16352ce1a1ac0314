#pragma once

#include "Screens/Run/ProgressScreen.h"

/// Covers the start of the app, until the first road is built or the story begins.
class StartUpWnd : public Window<StartUpWnd, ProgressScreen> {
private:
    void OnOpen() override;
    void CheckPad();
};
