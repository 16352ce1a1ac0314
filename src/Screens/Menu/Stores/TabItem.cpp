/*
 * Reports its tab type when its toggle goes on, and stays silent when it goes off.
 */
#include "Screens/Menu/Stores/TabItem.h"

#include "Engine/Ui/Toggle.h"

REGISTER_COMPONENT(TabItem);

void TabItem::Describe(Engine::Fields<TabItem>& fields) {
    fields.Add("tab", &TabItem::tab);
}

void TabItem::OnCreate() {
    Self().Require<Engine::Toggle>().OnValueChanged.Add(this, [this](bool isOn) { OnValueChanged(isOn); });
}

void TabItem::Choose() {
    auto& toggle = Self().Require<Engine::Toggle>();
    // Switching on a toggle that is on already changes nothing, so the handler is called directly.
    if (toggle.IsOn())
        OnValueChanged(true);
    else
        toggle.SetIsOn(true);
}

void TabItem::OnValueChanged(bool isOn) {
    if (isOn)
        OnChosen(tab);
}
