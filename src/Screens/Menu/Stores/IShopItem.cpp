/*
 * Passes a toggle's change on as the shop's chosen callback, and only when it goes on.
 */
#include "Screens/Menu/Stores/IShopItem.h"

#include "Engine/Ui/Toggle.h"

void IShopItem::OnCreate() {
    Self().Require<Engine::Toggle>().OnValueChanged.Add(this, [this](bool isOn) { OnClickSelf(isOn); });
}

void IShopItem::SetTableItem(ActorData* row) {
    m_tableItem = row;
    OnSetTableItem();
}

void IShopItem::Rechoose() {
    auto& toggle = Self().Require<Engine::Toggle>();
    // Off first, so that switching on counts as a change.
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
}

void IShopItem::OnClickSelf(bool isOn) {
    if (isOn)
        OnClickToggleCallback(*this);
}
