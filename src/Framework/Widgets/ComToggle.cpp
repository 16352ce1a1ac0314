/*
 * Activates one object and deactivates the other; until SetIsAtive is first called, both stay as
 * the scene left them.
 */
#include "Framework/Widgets/ComToggle.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(ComToggle);

void ComToggle::Describe(Engine::Fields<ComToggle>& fields) {
    fields.Add("activeObj", &ComToggle::activeObj).Add("disableObj", &ComToggle::disableObj);
}

void ComToggle::SetIsAtive(bool active) {
    m_isAtive = active;
    activeObj->SetActive(active);
    disableObj->SetActive(!active);
}

}  // namespace ZorvikFramework
