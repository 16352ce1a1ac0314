#pragma once

#include "Framework/Windows/Window.h"

/// Asks whether to make a song of an audio file.
class DIYSongCofirmWnd : public Window<DIYSongCofirmWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 2; }

    Callback<> continueEvent;

    /// Names the window after the file.
    void SetChestData(const std::string& /*path*/) {}
};
