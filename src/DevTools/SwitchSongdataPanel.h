#pragma once

#include "Framework/Windows/Window.h"

/// Picks the song table to load from the next launch on, whatever the channel and language would choose.
class SwitchSongdataPanel : public Window<SwitchSongdataPanel> {
private:
    void OnOpen() override;
    void AddEntry(const std::string& table);
    void Pick(const std::string& table);
};
