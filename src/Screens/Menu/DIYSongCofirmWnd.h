#pragma once

#include "Framework/Windows/Window.h"

/// Asks whether to make a song of an audio file. Once told to go on, it stays until the import closes it.
class DIYSongCofirmWnd : public Window<DIYSongCofirmWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 2; }

    /// Set by whoever opened the window.
    Callback<> continueEvent;

    /// Names the window after the file.
    void SetChestData(const std::string& path);

private:
    void OnOpen() override;
    void CloseEvent();
    void PlaySong();
};
