#pragma once

#include "Framework/Windows/Window.h"
#include "Screens/Menu/Stores/StoreScreen.h"

/// The looks store in which a tap tries a look on, and one button then unlocks or equips it.
class StoreWnd : public Window<StoreWnd, StoreScreen> {
private:
    void OnOpen() override;
    void OnCellClicked(LookData& look) override { SelectFunc(look); }
    void RefreshButtons() override;
    void SwitchActiveBtn(std::string_view shown);

    void DiamondBtn();
    void AdsBtn();
    void UseBtn();
};
