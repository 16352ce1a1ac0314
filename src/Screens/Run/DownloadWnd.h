#pragma once

#include "Screens/Run/ProgressScreen.h"

/// Covers the loading of a song. Its bar is make-believe: it runs nearly full and waits there.
class DownloadWnd : public Window<DownloadWnd, ProgressScreen> {
private:
    void OnOpen() override;
    Engine::Routine SimulateProgress();
};
