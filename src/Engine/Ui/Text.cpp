/*
 * Lays text out when it is first asked for and turns the glyphs into a mesh. Preferred sizes are
 * measured at the full font size, while the layout that is drawn may use a smaller one. These
 * results are cached until a setter or a resize drops them. The mesh is built from back to front:
 * the drop, the outline, then the letters.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Ui/Layout.h"

namespace Engine {
namespace {

constexpr float kCapHeight = 0.75f;  // ems

void AddGlyph(UiMesh& mesh, const PlacedGlyph& glyph, Vec2 offset, float outline, Color color) {
    // The outline is a share of the font size, so the extra pixel is divided by the glyph's size
    // to match.
    const GlyphQuad quad = GlyphAtlas::Instance().QuadOf(glyph, outline + mesh.Pixel / glyph.Size);
    if (quad.Min != quad.Max)
        mesh.AddQuad({quad.Min + offset, quad.Max + offset}, color, {quad.UvMin, quad.UvMax},
                     GlyphAtlas::EdgeOf(outline));
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>()
        .Add("Text", &Text::m_text)
        .Add("Font", &Text::m_font)
        .Add("Size", &Text::m_size)
        .Add("MinSize", &Text::m_minSize)
        .Add("LineSpacing", &Text::m_lineSpacing)
        .Add("Align", &Text::m_align)
        .Add("Wrap", &Text::m_wrap)
        .Add("Rich", &Text::m_rich)
        .Add("Outline", &Text::Outline)
        .Add("OutlineColor", &Text::OutlineColor)
        .Add("Drop", &Text::Drop)
        .Add("Gradient", &Text::Gradient);
}

// The setters write through here, so that an equal value costs nothing and a new one drops every
// cached measure.
template <class Value>
void Text::Change(Value& field, Value value) {
    if (field == value)
        return;
    field = std::move(value);
    // OnResized keeps this one, since the width without wrapping does not depend on the rectangle.
    m_preferredWidth.reset();
    // The namespace is spelled out because the Layout method hides its name here.
    Engine::Layout::Invalidate();
    OnResized();
}

void Text::SetText(std::string text) {
    Change(m_text, std::move(text));
}

void Text::SetFontSize(float size) {
    Change(m_size, size);
}

void Text::SetAlignment(Alignment alignment) {
    Change(m_align, alignment);
}

TextStyle Text::FullSizeStyle() const {
    return {
        .Face = m_font, .Size = m_size, .LineSpacing = m_lineSpacing, .Align = m_align, .Wrap = m_wrap, .Rich = m_rich};
}

float Text::PreferredWidth() const {
    if (!m_preferredWidth)
        m_preferredWidth = TextLayout::Of(m_text, FullSizeStyle()).Extent.x;
    return *m_preferredWidth;
}

float Text::PreferredHeight() const {
    if (!m_preferredHeight)
        m_preferredHeight = TextLayout::Of(m_text, FullSizeStyle(), Frame().Size()).Extent.y;
    return *m_preferredHeight;
}

const TextLayout& Text::Layout() const {
    if (!m_layout) {
        TextStyle style = FullSizeStyle();
        // Set only for drawing: the preferred sizes must not shrink along with text that was
        // squeezed into a small rectangle.
        style.MinSize = m_minSize;
        m_layout = TextLayout::Of(m_text, style, Frame().Size());
    }
    return *m_layout;
}

void Text::OnResized() {
    m_layout.reset();
    m_preferredHeight.reset();
    OnGeometryChanged();
}

void Text::BuildMesh(UiMesh& mesh) {
    mesh.IsText = true;
    if (Layout().Glyphs.empty())
        return;
    // Shrunk text gets a shorter drop: 6 units at size 44 become 3 when the text is drawn at 22.
    if (Drop > 0)
        AddOutline(mesh, Drop * Layout().Size / m_size);
    if (Outline > 0)
        AddOutline(mesh, 0);
    AddLetters(mesh);
}

void Text::AddOutline(UiMesh& mesh, float drop) const {
    const Vec2 offset = Frame().LocalRect().Center() - Vec2(0, drop);
    // As a share of the font size the outline shrinks with the letters: 4.4 at size 44 is 0.1,
    // which is 2.2 at size 22.
    for (const PlacedGlyph& glyph : Layout().Glyphs)
        AddGlyph(mesh, glyph, offset, Outline / m_size, OutlineColor.WithAlpha(OutlineColor.a * Alpha()));
}

void Text::AddLetters(UiMesh& mesh) const {
    const Vec2 centre = Frame().LocalRect().Center();
    const Color fade = kWhite.WithAlpha(Alpha());
    for (const PlacedGlyph& glyph : Layout().Glyphs) {
        // The first vertex this glyph may add. An empty glyph adds none, and the loop below then
        // does nothing.
        size_t vertex = mesh.Vertices.size();
        AddGlyph(mesh, glyph, centre, 0, glyph.Tint ? *glyph.Tint * fade : GetColor());
        // Glyphs with a tint of their own keep it and take no gradient.
        for (; Gradient && !glyph.Tint && vertex < mesh.Vertices.size(); ++vertex) {
            const float height = mesh.Vertices[vertex].Position.y - centre.y - glyph.Origin.y;
            // Blends from the gradient's colour at the glyph's origin to the text's own at the
            // height of a capital: at size 40 that is 30 units up, so 15 units up is halfway.
            mesh.Vertices[vertex].Tint = Lerp(*Gradient * fade, GetColor(), height / (kCapHeight * glyph.Size));
        }
    }
}

}  // namespace Engine
