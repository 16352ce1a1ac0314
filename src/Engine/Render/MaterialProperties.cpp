/*
 * Keeps the properties in a plain list searched by name, in the order they were first set. Reading
 * a missing name gives zero or null and adds nothing, while the setters add the entry they need. A
 * texture's placement is a property of its own, stored under a name derived from the texture's.
 */
#include "Engine/Render/MaterialProperties.h"

namespace Engine {
namespace {

std::string PlacementName(std::string_view texture) {
    // "_MainTex" has its placement in "_MainTex_ST".
    return std::string(texture) + "_ST";
}

}  // namespace

const MaterialProperties::Property* MaterialProperties::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_properties, name, &Property::Name);
    return found != m_properties.end() ? &*found : nullptr;
}

Vec4 MaterialProperties::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->Value : Vec4(0);
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->Picture : nullptr;
}

void MaterialProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Entry(name).Picture = std::move(texture);
}

Vec2 MaterialProperties::GetTextureOffset(std::string_view name) const {
    const Vec4 placement = GetVector(PlacementName(name));
    return {placement.z, placement.w};
}

void MaterialProperties::SetTextureOffset(std::string_view name, Vec2 offset) {
    Vec4& placement = Placement(name);
    placement = Vec4(Vec2(placement), offset);
}

void MaterialProperties::SetTextureTiling(std::string_view name, Vec2 tiling) {
    Vec4& placement = Placement(name);
    placement = Vec4(tiling, placement.z, placement.w);
}

// The reference holds until another property is added, which may move the list.
MaterialProperties::Property& MaterialProperties::Entry(std::string_view name) {
    const auto found = std::ranges::find(m_properties, name, &Property::Name);
    return found != m_properties.end() ? *found : m_properties.emplace_back(Property{std::string(name)});
}

Vec4& MaterialProperties::Placement(std::string_view name) {
    const std::string key = PlacementName(name);
    // Starts from tiling 1 and offset 0, so that setting one half does not leave the other at a
    // meaningless zero tiling.
    if (!Has(key))
        SetVector(key, {1, 1, 0, 0});
    return Entry(key).Value;
}

}  // namespace Engine
