#pragma once

#include "Framework/Windows/Window.h"

/// Offers all the Christmas songs for one ad.
class ChristmasWnd : public Window<ChristmasWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

private:
    void OnOpen() override;
    static void OnAdRewarded();
};
