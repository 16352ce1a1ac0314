/*
 * Shows one of two objects and hides the other by a stored flag, which the first frame applies
 * too.
 */
#include "Framework/Widgets/Switcher.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(Switcher);

void Switcher::Describe(Engine::Fields<Switcher>& fields) {
    fields.Add("turnOn", &Switcher::turnOn).Add("turnOff", &Switcher::turnOff).Add("IsOn", &Switcher::m_isOn);
}

void Switcher::SetIsOn(bool on) {
    m_isOn = on;
    turnOn->SetActive(on);
    turnOff->SetActive(!on);
}

}  // namespace ZorvikFramework
