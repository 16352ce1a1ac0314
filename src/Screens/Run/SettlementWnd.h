#pragma once

#include "Framework/Windows/Window.h"
#include "Screens/Run/SettlementScreen.h"

/// The results of a run. Leaving them for the next song raises the player's level.
class SettlementWnd : public Window<SettlementWnd, SettlementScreen> {
public:
    std::string_view PrefabName() const override { return "NewStyleSettlementWnd"; }

    /// Steps aside for the store's wings.
    void ShowStoreWnd();

private:
    int ApplyBonuses(int score) override;
    int TakeMagnification() override;
    void AfterInterVideo() override;
    void BeforeReveal() override;
    void BeforeDeparture() override;

    bool m_canUplevel = true;
};
