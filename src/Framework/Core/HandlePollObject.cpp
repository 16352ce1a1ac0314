/*
 * Fills the pool with inactive copies on the first frame, then hands them out by their active
 * state, adding one when none is idle.
 */
#include "Framework/Core/HandlePollObject.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(HandlePollObject);

void HandlePollObject::Describe(Engine::Fields<HandlePollObject>& fields) {
    fields.Add("diamondFX", &HandlePollObject::diamondFX).Add("numberSpawned", &HandlePollObject::numberSpawned);
}

Ref<Object> HandlePollObject::GetAvailableObj(bool setActive) {
    const auto idle = std::ranges::find_if(m_copies, [](const Ref<Object>& copy) { return copy && !copy->IsActive(); });
    const Ref<Object> copy = idle == m_copies.end() ? AddCopy() : *idle;
    // With false the copy still counts as idle, so the next call can return the same one.
    copy->SetActive(setActive);
    return copy;
}

void HandlePollObject::OnFirstFrame() {
    for (int made = 0; made < numberSpawned; ++made)
        AddCopy()->SetActive(false);
}

Ref<Object> HandlePollObject::AddCopy() {
    return m_copies.emplace_back(Engine::Instantiate(*diamondFX, Self()));
}

}  // namespace ZorvikFramework
