#pragma once

#include "Engine/Scene/Object.h"

#include <string>
#include <string_view>

namespace Engine {

/// The template at a package path, or none when there is no such file; a broken one throws, naming file and line.
/// A template is a tree of objects outside the scene, loaded once, that can be read, changed and copied but never runs.
Ref<Object> FindTemplate(std::string_view path);
/// The same, but a missing template throws.
Object& LoadTemplate(std::string_view path);
/// A template from YAML text, for tests and tools.
Object& ParseTemplate(std::string_view yaml, std::string fileName = "text");
Object& BuildTemplate(const Data& node, const std::string& name);

/// Copies a template or a live subtree, with its name, local pose and active flag. References between its objects
/// point into the copy. The copy's creation hooks have run when this returns.
Ref<Object> Instantiate(const Object& original, Ref<Object> parent = nullptr);
Ref<Object> Instantiate(std::string_view templatePath, Ref<Object> parent = nullptr);
/// The same, placed in the world before any hook runs.
Ref<Object> Instantiate(const Object& original, Vec3 position, Quat rotation, Ref<Object> parent = nullptr);

/// A field that names another template, which is loaded when first used.
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : m_path(std::move(path)) {}
    static Template FromData(const Data& node);

    explicit operator bool() const { return !m_path.empty(); }
    const std::string& Path() const { return m_path; }
    Object& operator*() const { return LoadTemplate(m_path); }
    Object* operator->() const { return &**this; }

private:
    std::string m_path;
};

}  // namespace Engine
