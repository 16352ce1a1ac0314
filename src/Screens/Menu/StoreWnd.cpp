/*
 * Shows the button that fits the state of the selected look: use it, watch ads for it or pay
 * diamonds. The base screen provides the selection, the purchase and the equipping; this class
 * redraws the buttons after each of them. It wires the clicks before it opens the base screen.
 */
#include "Screens/Menu/StoreWnd.h"

#include "Data/LookData.h"
#include "Framework/Core/UILocalization.h"
#include "Screens/Menu/Stores/LookKind.h"
#include "Screens/ScreenActions.h"

void StoreWnd::OnOpen() {
    OnClick("DiamondButton", [this] { DiamondBtn(); });
    OnClick("ADSButton", [this] { AdsBtn(); });
    OnClick("UseButton", [this] { UseBtn(); });
    StoreScreen::OnOpen();
}

void StoreWnd::RefreshButtons() {
    const LookData* look = SelectedLook();
    if (!look)
        return;

    if (look->IsUnLock()) {
        // An unlocked look shows either "Use" or "UsedButton", never both.
        const bool isEquipped = LookKind::Of(*look).Equipped == look->Id;
        SwitchActiveBtn("UseButton");
        SetVisible("Use", !isEquipped);
        SetVisible("UsedButton", isEquipped);
    } else if (look->LockType == ELookUnLockType::ADS) {
        // Only a wing that takes several ads shows its count, such as "1/3"; other looks show the
        // plain unlock label.
        const bool showsCount = eStoreType == EStoreType::Wing && look->LockNum > 1;
        SwitchActiveBtn("ADSButton");
        SetText("ADSButton/Text", showsCount ? fmt::format("{}/{}", look->PlayAdNumber(), look->LockNum)
                                             : UILocalization::Name("shop_unlock"));
    } else if (look->LockType == ELookUnLockType::Diamond) {
        SwitchActiveBtn("DiamondButton");
        SetText("DiamondButton/Text", look->LockNum);
    }
}

void StoreWnd::SwitchActiveBtn(std::string_view shown) {
    for (const char* button : {"DiamondButton", "ADSButton", "UseButton"})
        SetVisible(button, button == shown);
}

void StoreWnd::DiamondBtn() {
    ScreenActions::PlayClick();
    // The result is kept for the report, which wings do not send. The buttons are redrawn either
    // way.
    const bool isBought = Buy(*SelectedLook());
    if (eStoreType != EStoreType::Wing)
        TrackShopUnlockClick(isBought);
    RefreshButtons();
}

void StoreWnd::AdsBtn() {
    // The redraw waits in a callback, since the ad's outcome is not known when this returns.
    OfferAdFor(*SelectedLook(), {this, [this] { RefreshButtons(); }});
}

void StoreWnd::UseBtn() {
    ScreenActions::PlayClick();
    Equip(*SelectedLook());
    RefreshButtons();
}
