#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Text/TextLayout.h"

namespace Engine {

/// A text standing in the world, in its object's xy plane, read looking along +z.
class TextMesh : public Drawable {
public:
    Font Face = Font::Title;
    float Size = 0.5f;  // the em, in the object's units
    Alignment Align = Alignment::Center;
    float MaxWidth = 0;       // above 0, a wider text shrinks to it
    bool Arithmetic = false;  // draws * and / as the signs for times and divide
    Color Tint;
    float Outline = 0;  // ems
    Color OutlineTint = Color::FromRgb(0x3b2460);

    static void Describe(Fields<TextMesh>& fields);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);

    Geometry GeometryFor(const View& view) override;

private:
    const MaterialPtr& FallbackMaterial() const override { return EffectMaterial(); }
    void Rebuild();

    std::string m_text;
    Mesh m_mesh;
    float m_width = 0;  // ems
    int m_atlasGeneration = -1;
};

}  // namespace Engine
