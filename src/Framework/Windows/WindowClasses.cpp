/*
 * Maps class names to getters, so that a window can be reached by a name known only at run time.
 */
#include "Framework/Windows/WindowClasses.h"

#include <map>

namespace ZorvikFramework::WindowClasses {

namespace {

// Built on the first call, since `Register` runs during static initialisation, when a global map
// might not exist yet.
std::map<std::string_view, InstanceGetter>& Classes() {
    static std::map<std::string_view, InstanceGetter> classes;
    return classes;
}

}  // namespace

std::string_view Register(std::string_view name, InstanceGetter instance) {
    Classes()[name] = instance;
    return name;
}

std::shared_ptr<IWindow> InstanceOf(std::string_view name) {
    const auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : found->second();
}

std::vector<std::string_view> Names() {
    std::vector<std::string_view> names;
    for (const auto& entry : Classes())
        names.push_back(entry.first);
    return names;
}

}  // namespace ZorvikFramework::WindowClasses
