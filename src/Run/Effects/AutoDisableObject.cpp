/*
 * Each time the object is enabled, starts a wait of `delay` seconds, after which Work destroys the
 * object or merely switches it off.
 */
#include "Run/Effects/AutoDisableObject.h"

REGISTER_COMPONENT(AutoDisableObject);

void AutoDisableObject::Describe(Engine::Fields<AutoDisableObject>& fields) {
    fields.Add("destroy", &AutoDisableObject::destroy).Add("delay", &AutoDisableObject::delay);
}

void AutoDisableObject::OnEnable() {
    Engine::Delay(this, delay, [this] { Work(); });
}

void AutoDisableObject::Work() {
    if (destroy)
        Self().Destroy();
    else
        Self().SetActive(false);
}
