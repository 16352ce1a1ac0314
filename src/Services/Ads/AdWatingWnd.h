#pragma once

#include "Framework/Windows/Window.h"

/// The spinner shown while an ad, or an imported song, is awaited.
class AdWatingWnd : public Window<AdWatingWnd> {
public:
    static void SetClose() { CloseIfOpen(); }

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    bool CanBeActiveWindow() const override { return false; }
};
