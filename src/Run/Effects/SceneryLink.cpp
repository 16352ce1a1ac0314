/*
 * Makes a copy of the Scenery template whenever it is enabled, and destroys that copy when
 * disabled.
 */
#include "Run/Effects/SceneryLink.h"

REGISTER_COMPONENT(SceneryLink);

void SceneryLink::Describe(Engine::Fields<SceneryLink>& fields) {
    fields.Add("Scenery", &SceneryLink::Scenery);
}

void SceneryLink::OnEnable() {
    m_standing = Engine::Instantiate(*Scenery);
}

void SceneryLink::OnDisable() {
    if (m_standing)
        m_standing->Destroy();
}
