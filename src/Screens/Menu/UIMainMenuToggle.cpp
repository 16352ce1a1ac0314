/*
 * Swaps two objects for a tab's on and off state, and shows its red point independently of that.
 * The three objects are bound by name through Describe.
 */
#include "Screens/Menu/UIMainMenuToggle.h"

REGISTER_COMPONENT(UIMainMenuToggle);

void UIMainMenuToggle::Describe(Engine::Fields<UIMainMenuToggle>& fields) {
    fields.Add("EnableGo", &UIMainMenuToggle::m_enableGo)
        .Add("DisableGo", &UIMainMenuToggle::m_disableGo)
        .Add("RedPointGo", &UIMainMenuToggle::m_redPointGo);
}

void UIMainMenuToggle::SetEnable(bool enable) {
    m_enableGo->SetActive(enable);
    m_disableGo->SetActive(!enable);
}

void UIMainMenuToggle::SetRedPoint(bool active) {
    m_redPointGo->SetActive(active);
}
