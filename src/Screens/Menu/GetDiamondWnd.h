#pragma once

#include "Framework/Windows/Window.h"

/// Offers diamonds for an ad to a player who is short of them.
class GetDiamondWnd : public Window<GetDiamondWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

    Callback<> AdsCallBack;  // runs once the ad has paid

    /// The offer itself, which other screens make too.
    static void OfferDiamonds(Callback<> onPaid = {});

private:
    void OnOpen() override;
    void OnClose() override { AdsCallBack = nullptr; }
    void GetDiamondReward();
};
