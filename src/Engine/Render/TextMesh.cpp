/*
 * Turns a text into a mesh of one quad per placed glyph, textured from the shared glyph atlas. The
 * mesh is built in ems and kept until the text changes or the atlas moves to another generation;
 * size, width limit and colours are applied at every draw and need no rebuild.
 */
#include "Engine/Render/TextMesh.h"

#include "Engine/Scene/Object.h"
#include "Engine/Text/GlyphAtlas.h"

namespace Engine {

REGISTER_COMPONENT(TextMesh);

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.Inherit<Drawable>()
        .Add("Text", &TextMesh::m_text)
        .Add("Face", &TextMesh::Face)
        .Add("Size", &TextMesh::Size)
        .Add("Align", &TextMesh::Align)
        .Add("MaxWidth", &TextMesh::MaxWidth)
        .Add("Arithmetic", &TextMesh::Arithmetic)
        .Add("Tint", &TextMesh::Tint)
        .Add("Outline", &TextMesh::Outline)
        .Add("OutlineTint", &TextMesh::OutlineTint);
}

void TextMesh::SetText(std::string text) {
    // The same text set again keeps its mesh. Otherwise -1 makes the next GeometryFor rebuild it.
    if (text != m_text)
        m_atlasGeneration = -1;
    m_text = std::move(text);
}

Drawable::Geometry TextMesh::GeometryFor(const View&) {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    if (m_atlasGeneration != atlas.Generation())
        Rebuild();
    Properties.SetTexture("_MainTex", atlas.GetTexture());
    Properties.SetColor("_TintColor", Tint);
    Properties.SetColor("_OutlineColor", OutlineTint);
    Properties.SetFloat("_OutlineEdge", GlyphAtlas::EdgeOf(Outline));
    // A text 10 ems wide at a Size of 0.5 takes 5 units; with a MaxWidth of 4 its em shrinks to
    // 0.4.
    const float em = MaxWidth > 0 && m_width * Size > MaxWidth ? MaxWidth / m_width : Size;
    return {&m_mesh, glm::scale(Self().WorldMatrix(), Vec3(em))};
}

void TextMesh::Rebuild() {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    // Noted before the glyphs are fetched, so that if fetching them changes the generation, the
    // next draw rebuilds the mesh.
    m_atlasGeneration = atlas.Generation();
    const std::string shown = Arithmetic ? ReplaceAll(ReplaceAll(m_text, "*", "×"), "/", "÷") : m_text;
    // Laid out at size 1, so that positions and width come out in ems.
    const TextLayout layout = TextLayout::Of(shown, {.Face = Face, .Size = 1, .Align = Align});
    m_width = layout.Extent.x;
    m_mesh.Clear();
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        const GlyphQuad quad = atlas.QuadOf(glyph, Outline);
        // Indices count from the quad's first vertex. The corners go round the quad, so the
        // triangles 0 1 2 and 0 2 3 wind the same way.
        const uint32_t first = m_mesh.Vertices.size();
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            m_mesh.Vertices.push_back({Vec3(glm::mix(quad.Min, quad.Max, corner), 0), -kForward,
                                       glm::mix(quad.UvMin, quad.UvMax, corner), glyph.Tint.value_or(kWhite)});
        m_mesh.Indices().insert(m_mesh.Indices().end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

}  // namespace Engine
