/*
 * Ties each tab's toggle to the window it opens. A toggle going on updates the tab's looks, opens
 * its window and hides the other two; going off only updates the looks.
 */
#include "Screens/Menu/UIMainMenu.h"

#include "Data/DataManager.h"
#include "Engine/Ui/Toggle.h"
#include "Framework/App/GlobalFunc.h"
#include "Screens/Menu/SettingWnd.h"
#include "Screens/Menu/ShopWnd.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Menu/UIMainMenuToggle.h"

namespace {

// The first type is the window to open, the rest are hidden, but only those that exist.
template <class Shown, class... Hidden>
void SwitchTo() {
    GlobalFunc::OpenWnd<Shown>();
    ((Hidden::Exist() ? Hidden::Instance()->Hide() : void()), ...);
}

void OpenShop() {
    SwitchTo<ShopWnd, SongListWnd, SettingWnd>();
    DataManager::ClickMainMenuShopBtn = true;
}

}  // namespace

void UIMainMenu::Initialize() {
    WireTab(Control("LevelToggle"), SwitchTo<SongListWnd, SettingWnd, ShopWnd>);
    WireTab(Control("SettingsToggle"), SwitchTo<SettingWnd, SongListWnd, ShopWnd>);
    if (const Ref<Object> shop = FindControl("ShopToggle"))
        m_shopToggle = WireTab(shop, OpenShop);
    // Must follow the wiring, since it is the listener that reacts to this and opens the song
    // list.
    Control<Engine::Toggle>("LevelToggle")->SetIsOn(true);
    CheckShopRedpoint();
}

Ref<UIMainMenuToggle> UIMainMenu::WireTab(const Ref<Object>& tab, void (*open)()) {
    const Ref<UIMainMenuToggle> looks = tab->Require<UIMainMenuToggle>();
    tab->Require<Engine::Toggle>().OnValueChanged.Add(this, [looks, open](bool isOn) {
        looks->SetEnable(isOn);
        if (isOn)
            open();
    });
    return looks;
}

void UIMainMenu::CheckShopRedpoint() {
    // Null when the template has no shop tab.
    if (m_shopToggle)
        m_shopToggle->SetRedPoint(true);
}
