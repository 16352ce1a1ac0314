#pragma once

#include "Framework/Windows/Window.h"

/// Offers diamonds for an ad.
class GetDiamondWnd : public Window<GetDiamondWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

    Callback<> AdsCallBack;  // runs once the ad has paid
};
