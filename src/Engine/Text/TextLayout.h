#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Engine {

enum class Font { Body, Title };

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point of a box that an alignment names, from (0, 0) at the bottom left to (1, 1).
constexpr Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}

struct TextStyle {
    Font Face = Font::Body;
    float Size = 44;    // the em, in the caller's units
    float MinSize = 0;  // above 0, a text too large for its box shrinks down to this
    float LineSpacing = 1;
    Alignment Align = Alignment::Center;
    bool Wrap = false;
    bool Rich = true;

    bool operator==(const TextStyle&) const = default;
};

/// One glyph of one of the typefaces in `Fonts`.
struct GlyphId {
    uint32_t Face = 0;
    uint32_t Index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

struct PlacedGlyph {
    GlyphId Id;
    Vec2 Origin;                // on the baseline
    float Size = 0;             // the em
    std::optional<Color> Tint;  // from a colour tag
};

/// A text shaped, ordered, broken into lines and aligned in a box whose centre is the origin, y up. With an empty
/// box the text is aligned to the origin itself. Needs no GL; `GlyphAtlas` turns the glyphs into quads.
struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;  // line by line, left to right
    Vec2 Extent{0};                   // of the lines together
    float Size = 0;                   // the em, after shrinking
    int LineCount = 0;

    static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box = Vec2(0));
};

}  // namespace Engine
