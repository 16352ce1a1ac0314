/*
 * Switches both objects on or off as a pair; creation switches them on, whatever state they were
 * saved in.
 */
#include "Framework/Widgets/NextBtn.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(NextBtn);

void NextBtn::Describe(Engine::Fields<NextBtn>& fields) {
    fields.Add("Circle", &NextBtn::Circle).Add("Touch", &NextBtn::Touch);
}

void NextBtn::SetActive(bool active) {
    Circle->SetActive(active);
    Touch->SetActive(active);
}

}  // namespace ZorvikFramework
