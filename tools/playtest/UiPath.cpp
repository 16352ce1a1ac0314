/*
 * Resolves a PATH such as "Shop/Buy" to a visible object. The first name picks a starting object
 * among the UI root, the windows and the scene, and each further name is searched for below the
 * object found so far.
 */
#include "playtest/UiPath.h"

#include "Engine/Scene/Scene.h"
#include "Framework/Windows/UIRoot.h"
#include "Framework/Windows/WindowManager.h"

namespace Playtest {
namespace {

// Searches depth first and ignores case. Names may skip levels, since grandchildren count too, but
// nothing below a hidden object is found.
Ref<Object> FirstVisibleBelow(const Object& parent, std::string_view name) {
    for (const Ref<Object>& child : parent.Children()) {
        if (!IsVisible(*child))
            continue;
        if (Engine::EqualsIgnoreCase(child->Name(), name))
            return child;
        if (const Ref<Object> found = FirstVisibleBelow(*child, name))
            return found;
    }
    return nullptr;
}

Ref<Object> StartOf(std::string_view name) {
    if (name == "UIRoot")
        return UIRoot::Exist() ? &UIRoot::Instance().Self() : nullptr;
    const Ref<IWindow> window = WindowManager::GetWindow(name);
    return window ? window->WndObject() : Engine::Scene::Find(name);
}

}  // namespace

bool IsVisible(const Object& object) {
    return object.IsActiveInScene() && !object.IsBeingDestroyed();
}

Ref<Object> FindVisible(std::string_view path) {
    const std::vector<std::string> names = Engine::Split(Engine::Trim(path), '/');
    Ref<Object> object = StartOf(names.front());
    // Each name settles on its first match and is not tried again: if the first B below A has no
    // C, "A/B/C" finds nothing even when a later B has one.
    for (size_t i = 1; object && i < names.size(); ++i)
        object = FirstVisibleBelow(*object, names[i]);
    return object && IsVisible(*object) ? object : nullptr;
}

}  // namespace Playtest
