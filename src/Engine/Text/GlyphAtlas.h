#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Text/TextLayout.h"

namespace Engine {

class Texture;

struct GlyphQuad {
    Vec2 Min, Max;      // bottom left and top right, in the layout's units
    Vec2 UvMin, UvMax;  // at those corners, in texels: shaders divide them by the atlas's size
};

/// The glyphs in use as distance fields in the red channel of one texture, so that letters and their outlines are
/// crisp at any size. A sample is 0.5 on a glyph's edge and falls to 0 at `kReach` outside it. The texture grows
/// downwards as glyphs are added, which leaves their texels where they were.
class GlyphAtlas {
public:
    static constexpr float kReach = 0.25f;  // ems
    static constexpr int kSide = 1536;      // texels, of the width and of the largest height
    static constexpr int kFirstHeight = 256;
    static constexpr int kEm = 48;
    /// How much a sample changes over a step of one texel, straight across an edge.
    static constexpr float kSamplesPerTexel = 0.5f / (kReach * kEm);

    static GlyphAtlas& Instance();

    /// The sample at the edge of an outline `width` ems wide.
    static float EdgeOf(float width);

    /// Adds the glyph if it is new. The quad leaves room for an outline `outline` ems wide; a blank's has no area.
    GlyphQuad QuadOf(const PlacedGlyph& glyph, float outline = 0);

    /// Rises when a full atlas starts afresh; quads taken before then must be taken again.
    int Generation() const { return m_generation; }

    /// Holds every glyph asked for so far. Needs GL.
    std::shared_ptr<Texture> GetTexture();

private:
    class Sheet;

    struct Cell {
        glm::ivec2 At{0};  // of its top left corner, in texels; glyphs lie head down in the texture
        glm::ivec2 Size{0};
        Vec2 TopLeft{0};  // ems from the glyph's origin
    };

    const Cell& CellOf(GlyphId glyph);
    glm::ivec2 Allocate(glm::ivec2 size);

    std::map<GlyphId, Cell> m_cells;
    glm::ivec2 m_cursor{0};
    int m_shelfHeight = 0;
    int m_height = kFirstHeight;                                  // that the texture must have
    std::vector<std::pair<Cell, std::vector<uint8_t>>> m_unsent;  // texels that are not in the texture yet
    int m_generation = 0;
    std::shared_ptr<Sheet> m_texture;
};

}  // namespace Engine
