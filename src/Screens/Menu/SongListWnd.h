#pragma once

#include "Framework/Windows/Window.h"

/// The list of songs.
class SongListWnd : public Window<SongListWnd> {
public:
    void TabHotFunc() {}
};
