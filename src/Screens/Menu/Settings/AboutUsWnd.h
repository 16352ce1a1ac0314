#pragma once

#include "Framework/Windows/Window.h"

/// The game's version, and the ways to its privacy and contact pages.
class AboutUsWnd : public Window<AboutUsWnd> {
private:
    void OnOpen() override;
    void OnClose() override;
};
