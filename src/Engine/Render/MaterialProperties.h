#pragma once

#include "Engine/Core/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

/// Named shader inputs, such as "_Color". Any name may be set; one that was never set reads as zero.
class MaterialProperties {
public:
    struct Property {
        std::string Name;
        Vec4 Value;
        std::shared_ptr<Texture> Picture;
    };

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Property* Find(std::string_view name) const;
    const std::vector<Property>& All() const { return m_properties; }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    Color GetColor(std::string_view name) const { return Color::From(GetVector(name)); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value) { Entry(name).Value = value; }

    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    void SetTextureTiling(std::string_view name, Vec2 tiling);

private:
    Property& Entry(std::string_view name);
    /// A texture's tiling in xy and its offset in zw.
    Vec4& Placement(std::string_view name);

    std::vector<Property> m_properties;
};

}  // namespace Engine
