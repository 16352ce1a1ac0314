/*
 * Packs glyphs into one texture as distance fields, in two stages. QuadOf finds or makes a glyph's
 * cell, for which Allocate reserves the place and m_unsent keeps the texels; this touches no GL.
 * GetTexture then creates or enlarges the sheet and uploads what is waiting, so it must follow the
 * QuadOf calls whose glyphs are to be drawn. A full atlas is emptied and its generation raised,
 * after which earlier quads point at reused cells.
 */
#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Render/Texture.h"
#include "Engine/Text/DistanceField.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Engine {
namespace {

static_assert(Fonts::kRasterEm == 2 * GlyphAtlas::kEm, "a texel averages two by two raster pixels");

// 0.25 * 96 = 24 raster pixels, which is 12 texels.
constexpr int kMargin = GlyphAtlas::kReach * Fonts::kRasterEm;  // raster pixels
constexpr float kWidestOutline = 0.8f * GlyphAtlas::kReach;     // the rest is room for its soft edge
constexpr float kLeastRoom = 0.06f;                             // ems, likewise

// Takes raster coordinates and averages the two by two pixels from there. A distance of 0 gives
// 128, 12 pixels outside gives 64, and 24 outside gives 0.
uint8_t SampleAt(const DistanceField& field, int x, int y) {
    const float distance = (field.At(x, y) + field.At(x + 1, y) + field.At(x, y + 1) + field.At(x + 1, y + 1)) / 4;
    return static_cast<uint8_t>(std::lround(255 * Clamp01(0.5f - 0.5f * distance / kMargin)));
}

}  // namespace

/// A one-channel texture that is filled cell by cell.
class GlyphAtlas::Sheet : public Texture {
public:
    // The one-pixel bitmap merely gives the base something to start from; Store replaces it at
    // once.
    explicit Sheet(int height) : Texture(Bitmap{1, 1, {0, 0, 0, 0}}, false), m_height(height) { Store(height); }

    int Rows() const { return m_height; }

    /// Adds empty rows below the ones it has, by reading those back and storing them again in a larger texture.
    void Grow(int height) {
        // OpenGL ES cannot read a texture back directly, so it is attached to a temporary
        // framebuffer. Binding that changes both the drawing and the reading target, hence both
        // are saved and restored.
        GLint drawing = 0, reading = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        GLuint frame = 0;
        glGenFramebuffers(1, &frame);
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Realise(), 0);
        std::vector<uint8_t> texels(static_cast<size_t>(kSide) * m_height * 4);
        // RGBA bytes are the format that OpenGL ES guarantees for reading, so each texel takes
        // four.
        glReadPixels(0, 0, kSide, m_height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glDeleteFramebuffers(1, &frame);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);

        // Packs the red bytes together at the front. The source index is never behind the target,
        // so nothing is overwritten before it is read.
        for (size_t texel = 0; texel < texels.size() / 4; ++texel)
            texels[texel] = texels[texel * 4];
        Store(height);
        // The exchange yields the old height, so just the rows read back are sent. Store must come
        // first, as it discards the contents.
        Send({.Size = {kSide, std::exchange(m_height, height)}}, texels);
    }

    void Send(const Cell& cell, const std::vector<uint8_t>& texels) {
        Realise();
        // Rows are one byte per texel and tightly packed; the default alignment of 4 would skew a
        // cell 50 texels wide.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, cell.At.x, cell.At.y, cell.Size.x, cell.Size.y, GL_RED, GL_UNSIGNED_BYTE,
                        texels.data());
    }

private:
    /// Empty rows, in place of whatever it held.
    void Store(int height) {
        Realise();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    }

    int m_height;
};

GlyphAtlas& GlyphAtlas::Instance() {
    static auto& atlas = *new GlyphAtlas;  // never destroyed: the GL context goes before the statics do
    return atlas;
}

float GlyphAtlas::EdgeOf(float width) {
    // A width of 0.1 em gives 0.3; widths above 0.2 em are held at 0.1.
    return 0.5f - 0.5f * std::min(width, kWidestOutline) / kReach;
}

GlyphQuad GlyphAtlas::QuadOf(const PlacedGlyph& glyph, float outline) {
    const Cell& cell = CellOf(glyph.Id);
    if (cell.Size.x == 0)
        return {};
    // Without an outline this trims 0.19 * 48 = 9.12 texels per side. The minimum of half a texel
    // keeps filtering from reaching into the neighbouring cell.
    const float trim = std::max((kReach - outline - kLeastRoom) * kEm, 0.5f);  // texels that would draw nothing
    const Vec2 bottomLeft(trim, cell.Size.y - trim);
    const Vec2 topRight(cell.Size.x - trim, trim);
    const auto place = [&](Vec2 texel) {
        // Texels count downwards and the layout upwards, hence the -1.
        return glyph.Origin + (cell.TopLeft + texel * Vec2(1, -1) / Vec2(kEm)) * glyph.Size;
    };
    const auto uv = [&](Vec2 texel) { return Vec2(cell.At) + texel; };
    return {place(bottomLeft), place(topRight), uv(bottomLeft), uv(topRight)};
}

std::shared_ptr<Texture> GlyphAtlas::GetTexture() {
    if (!m_texture)
        m_texture = std::make_shared<Sheet>(m_height);
    // Growing comes before sending, because waiting cells may lie below the present last row.
    if (m_texture->Rows() < m_height)
        m_texture->Grow(m_height);
    for (const auto& [cell, texels] : std::exchange(m_unsent, {}))
        m_texture->Send(cell, texels);
    return m_texture;
}

const GlyphAtlas::Cell& GlyphAtlas::CellOf(GlyphId glyph) {
    if (const auto known = m_cells.find(glyph); known != m_cells.end())
        return known->second;
    const Fonts::Raster raster = Fonts::Rasterise(glyph);
    // Stores an empty cell for a blank, so that it is not rasterised again.
    if (raster.Coverage.empty())
        return m_cells[glyph];

    // Halves the raster, rounding up, and adds 12 texels per side: 51 by 70 pixels become 50 by 59
    // texels.
    const glm::ivec2 size = (glm::ivec2(raster.Width, raster.Height) + 1) / 2 + kMargin;
    // Allocate may clear m_cells and m_unsent, so the new cell is entered in them after this.
    const Cell cell{Allocate(size), size, Vec2(raster.Left - kMargin, raster.Top + kMargin) / Vec2(Fonts::kRasterEm)};
    const DistanceField field(raster, kMargin, 2 * size);
    std::vector<uint8_t> texels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            texels.push_back(SampleAt(field, 2 * x, 2 * y));
    }
    m_unsent.emplace_back(cell, std::move(texels));
    return m_cells[glyph] = cell;
}

// Fills shelves from left to right; a glyph that does not fit starts a new shelf below the tallest
// of the current one.
glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    if (m_cursor.x + size.x > kSide)
        m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
    // Heights go 256, 512, 1024, 1536.
    while (m_cursor.y + size.y > m_height && m_height < kSide)
        m_height = std::min(2 * m_height, kSide);
    if (m_cursor.y + size.y > kSide) {
        m_cells.clear();
        m_unsent.clear();
        m_cursor = {0, 0};
        ++m_generation;
    }
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return std::exchange(m_cursor, {m_cursor.x + size.x, m_cursor.y});
}

}  // namespace Engine
