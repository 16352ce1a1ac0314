/*
 * Picks a typeface for each character, shapes lines with raqm and renders glyphs with FreeType. An
 * index into kTypefaces ties the steps together: FaceFor chooses it, Shape puts it in the GlyphId,
 * and Rasterise uses it to find the face and its thickening again. Faces are opened on first use
 * and shared by all three, at one fixed pixel size, which is why lengths can be handed out in ems.
 */
#include "Engine/Text/Fonts.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Package.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <raqm.h>

#include <array>
#include <memory>
#include <set>
#include <span>

namespace Engine::Fonts {
namespace {

// That makes 96 * 64 = 6144, so an advance of 3072 is half an em.
constexpr float kUnitsPerEm = kRasterEm * 64.0f;  // FreeType counts in 64ths of a pixel
// Unhinted metrics scale evenly to any size, and refusing embedded bitmaps leaves an outline for
// Rasterise to embolden. Shaping and rendering share the flags so that advances match the shapes.
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

struct Typeface {
    std::string_view Path;
    float Thickening;  // ems added to every stroke, so that all scripts look equally bold
};

/// In the order they are tried; body text skips the first.
constexpr Typeface kTypefaces[] = {
    {"Fonts/Title", 0}, {"Fonts/Body", 0.026f}, {"Fonts/Arabic", 0}, {"Fonts/Thai", 0}, {"Fonts/Cjk", 0.03f},
};
// Positions in kTypefaces; they must follow its order.
constexpr uint32_t kTitleFace = 0;
constexpr uint32_t kBodyFace = 1;
constexpr uint32_t kFaceCount = std::size(kTypefaces);

/// Opens each face when it is first needed.
class Library {
public:
    Library() { FT_Init_FreeType(&m_library); }
    // This also closes the faces opened from the library.
    ~Library() { FT_Done_FreeType(m_library); }

    FT_Face Face(uint32_t index) {
        // A reference into the array, so that FT_New_Face below fills the entry that later calls
        // return.
        FT_Face& face = m_faces[index];
        if (face)
            return face;
        const auto file = Package::Find(kTypefaces[index].Path);
        if (!file || FT_New_Face(m_library, file->c_str(), 0, &face) != 0)
            throw Failure("The font '{}' is missing or broken", kTypefaces[index].Path);
        FT_Set_Pixel_Sizes(face, 0, kRasterEm);
        return face;
    }

private:
    FT_Library m_library = nullptr;
    std::array<FT_Face, kFaceCount> m_faces{};
};

FT_Face Face(uint32_t index) {
    static Library library;
    return library.Face(index);
}

/// Control characters, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t c) {
    return c < ' ' || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF;
}

/// Ems on each side. The body face sets its punctuation so close that, thickened, it would run into the letters.
float AirAround(char32_t c) {
    return c == ':' ? 0.1f : c == '!' || c == '.' ? 0.04f : 0;
}

// Glyph index 0 means that a face lacks the character. If none has it, the body face stands in,
// and the fault is logged once per character rather than at each layout.
uint32_t FaceFor(char32_t character, Font font) {
    for (uint32_t face = font == Font::Title ? kTitleFace : kBodyFace; face < kFaceCount; ++face) {
        if (FT_Get_Char_Index(Face(face), character) != 0)
            return face;
    }
    static std::set<char32_t> reported;
    if (reported.insert(character).second)
        Log::Fault("No font has a glyph for U+{:04X}", static_cast<uint32_t>(character));
    return kBodyFace;
}

}  // namespace

bool CanShow(char32_t character) {
    // Starting at the body face makes the answer hold for both fonts, since titles fall back to
    // these faces too.
    for (uint32_t face = kBodyFace; face < kFaceCount; ++face) {
        if (FT_Get_Char_Index(Face(face), character) != 0)
            return true;
    }
    return IsInvisible(character);
}

std::vector<ShapedGlyph> Shape(std::u32string_view line, Font font, bool rightToLeft) {
    if (line.empty())
        return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    // One entry per character, so the clusters that raqm reports index `line` and `faces` alike.
    const std::vector<uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);

    std::vector<uint32_t> faces;
    for (const char32_t character : line) {
        // An invisible character keeps the face before it. A joiner between two Arabic letters
        // would otherwise split their run, and they would not connect.
        faces.push_back(!IsInvisible(character) ? FaceFor(character, font) : faces.empty() ? kBodyFace : faces.back());
        raqm_set_freetype_face_range(shaper.get(), Face(faces.back()), faces.size() - 1, 1);
    }

    size_t count = 0;
    // If the layout fails, the count stays 0 and the line comes out empty.
    const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    std::vector<ShapedGlyph> shaped;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        // Drops the glyphs of control characters, such as a tab, which would show as missing ones.
        if (line[glyph.cluster] >= ' ') {
            // A full stop in the body face is moved right by 0.04 em and advances 0.08 em more,
            // which leaves equal air on both sides.
            const float air = faces[glyph.cluster] == kBodyFace ? AirAround(line[glyph.cluster]) : 0;
            shaped.push_back({{faces[glyph.cluster], glyph.index},
                              glyph.cluster,
                              glyph.x_advance / kUnitsPerEm + 2 * air,
                              Vec2(glyph.x_offset, glyph.y_offset) / kUnitsPerEm + Vec2(air, 0)});
        }
    }
    return shaped;
}

// A glyph that fails to load and a blank one both give empty coverage.
Raster Rasterise(GlyphId glyph) {
    const FT_Face face = Face(glyph.Face);
    if (FT_Load_Glyph(face, glyph.Index, kLoadFlags) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    // For the body face 0.026 * 6144 is about 160 units, or 2.5 pixels.
    const FT_Pos thickening = ToInt(kTypefaces[glyph.Face].Thickening * kUnitsPerEm);
    FT_Outline_Embolden(&slot->outline, thickening);
    // Emboldening pushes the outline right and up by the whole thickening; moving it back by half
    // spreads the growth evenly around the strokes.
    FT_Outline_Translate(&slot->outline, -thickening / 2, -thickening / 2);
    FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);

    const FT_Bitmap& bitmap = slot->bitmap;
    Raster raster{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), slot->bitmap_left, slot->bitmap_top};
    for (int y = 0; y < raster.Height; ++y) {
        // The pitch may exceed the width, so rows are copied one at a time to leave out the
        // padding.
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        raster.Coverage.insert(raster.Coverage.end(), row, row + raster.Width);
    }
    return raster;
}

}  // namespace Engine::Fonts
