/*
 * Keeps the table that finds a component class by name, and handles the steps of a component's
 * life that involve the world or its routines. Enabling and destroying set the flag first and then
 * call `World`, and a repeated call does nothing.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/World.h"

namespace Engine {
namespace {

// Built on first use, because `REGISTER_COMPONENT` calls it during static initialization, whose
// order across .cpp files is not fixed.
std::map<std::string_view, const ComponentType*>& Registry() {
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

}  // namespace

bool ComponentType::Register(const ComponentType& type) {
    if (Registry().try_emplace(type.Name, &type).first->second != &type)
        throw Failure("Two component classes are called {}", type.Name);
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled && m_created)
        World::Instance().Refresh(*this);
}

void Component::Destroy() {
    if (std::exchange(m_doomed, true))
        return;
    World::Instance().Doom(*this);
    World::Instance().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Self().IsActiveInScene())
        return {};
    // Drops ended routines, so the list does not grow with each start.
    std::erase_if(m_routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    RoutineHandle handle = Launch(this, std::move(routine));
    m_routines.push_back(handle);
    if (!Self().IsActiveInScene())  // its first step put the object away
        handle.Stop();
    return handle;
}

void Component::StopRoutines() {
    for (RoutineHandle& routine : m_routines)
        routine.Stop();
    m_routines.clear();
}

}  // namespace Engine
