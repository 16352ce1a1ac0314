/*
 * Keeps an on or off state, shows one of two objects to match, and switches off the other toggles
 * of its group when it goes on.
 */
#include "Engine/Ui/Toggle.h"

namespace Engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Selectable>()
        .Add("IsOn", &Toggle::m_on)
        .Add("Group", &Toggle::Group)
        .Add("On", &Toggle::m_shownWhenOn)
        .Add("Off", &Toggle::m_shownWhenOff);
}

void Toggle::SetIsOn(bool on) {
    // The state is stored before the others are told, so their handlers already find this one on.
    // Switching them off does not search the group again, as only turning on does.
    if (std::exchange(m_on, on) == on)
        return;
    if (on && Group) {
        for (const Ref<Toggle>& other : Group->GetAllBelow<Toggle>(Search::All)) {
            if (other.Get() != this && other->Group == Group)
                other->SetIsOn(false);
        }
    }
    ShowState();
    OnValueChanged(on);
}

void Toggle::ShowState() {
    if (m_shownWhenOn)
        m_shownWhenOn->SetActive(m_on);
    if (m_shownWhenOff)
        m_shownWhenOff->SetActive(!m_on);
}

}  // namespace Engine
