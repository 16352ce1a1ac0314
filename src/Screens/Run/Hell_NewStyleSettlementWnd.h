#pragma once

#include "Framework/Windows/Window.h"
#include "Screens/Run/SettlementScreen.h"

/// The results on the hard channel: no bonuses, a multiplier left to chance, and a level with the stars.
class Hell_NewStyleSettlementWnd : public Window<Hell_NewStyleSettlementWnd, SettlementScreen> {
public:
    void SetNewBannerText(std::string text) { SetText("BannerText", std::move(text)); }

private:
    int TakeMagnification() override;
    void BeforeReveal() override;
};
