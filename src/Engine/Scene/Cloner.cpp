/*
 * Copies object trees in two passes. `Clone` builds the dormant copies and notes which copy stands
 * for which original; `Finish` copies the component fields once all the trees are noted, so a
 * reference from one cloned tree into another is redirected too, and then wakes the roots
 * together.
 */
#include "Engine/Scene/Cloner.h"

namespace Engine {

Object& Cloner::Clone(const Object& original, Object& parent) {
    if (parent.IsInside(original))
        throw Failure("'{}' cannot be copied into itself", original.Path());
    return *m_roots.emplace_back(&CloneSubtree(original, parent));
}

Object& Cloner::CloneSubtree(const Object& original, Object& parent) {
    Object& copy = parent.AddDormantChild(original.m_name);
    copy.m_tag = original.m_tag;
    copy.m_layer = original.m_layer;
    copy.m_active = original.m_active;
    copy.m_position = original.m_position;
    copy.m_rotation = original.m_rotation;
    copy.m_eulerAsSet = original.m_eulerAsSet;
    copy.m_scale = original.m_scale;
    m_copies[&original] = &copy;

    for (const auto& component : original.m_components) {
        if (component->IsBeingDestroyed())
            continue;
        Component& twin = copy.AddDormant(component->Type(), component->IsEnabled());
        m_copies[component.get()] = &twin;
        m_components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.m_children) {
        if (!child->m_doomed)
            CloneSubtree(*child, copy);
    }
    return copy;
}

void Cloner::Finish() {
    for (const auto& [original, twin] : m_components)
        original->Type().Copy(*original, *twin, *this);
    Object::Wake(m_roots);
}

// An original outside the cloned trees has no entry and is returned as it is, so a reference to it
// stays shared by original and copy.
Tracked* Cloner::Counterpart(Tracked* original) const {
    const auto found = m_copies.find(original);
    return found == m_copies.end() ? original : found->second;
}

}  // namespace Engine
