#pragma once

#include "Framework/Windows/Window.h"

/// The seasonal offer.
class ChristmasWnd : public Window<ChristmasWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }
};
