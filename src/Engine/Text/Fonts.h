#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Text/TextLayout.h"

/// The package's typefaces. No one of them covers every script, so each character takes the first that has it.
namespace Engine::Fonts {

constexpr int kRasterEm = 96;  // pixels

/// Lengths are in ems.
struct ShapedGlyph {
    GlyphId Id;
    size_t Cluster = 0;  // index of its first character
    float Advance = 0;
    Vec2 Offset{0};
};

/// A glyph's coverage at `kRasterEm`, top row first.
struct Raster {
    int Width = 0;
    int Height = 0;
    int Left = 0;  // from the glyph's origin, y up
    int Top = 0;
    std::vector<uint8_t> Coverage;
};

/// Whether `Shape` takes the character without a fault.
bool CanShow(char32_t character);

/// The glyphs of one line from left to right. A character that no face has is a fault.
std::vector<ShapedGlyph> Shape(std::u32string_view line, Font font, bool rightToLeft);

Raster Rasterise(GlyphId glyph);

}  // namespace Engine::Fonts
