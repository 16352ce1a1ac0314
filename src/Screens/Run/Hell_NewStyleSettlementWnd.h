#pragma once

#include "Framework/Windows/Window.h"
#include "Screens/Run/SettlementScreen.h"

/// The results on the hard channel: no bonuses, a multiplier left to chance, a level with the stars, and no waiting for
/// a reward on the way to the next song.
class Hell_NewStyleSettlementWnd : public Window<Hell_NewStyleSettlementWnd, SettlementScreen> {
public:
    void SetNewBannerText(std::string text) { SetText("BannerText", std::move(text)); }

private:
    int TakeMagnification() override;
    void BeforeReveal() override;
    bool WaitsForReward() const override { return false; }
};
