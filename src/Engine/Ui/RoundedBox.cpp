/*
 * Turns a box's look into triangles, painted from back to front: the lip, the face, the gloss,
 * then the border. The rounded parts are drawn by a Contour, which lays loops of vertices at
 * different depths and joins them into strips. Loops of one Contour have the same number of
 * vertices in the same order, so a vertex is joined to its namesake by index alone. Edges are
 * softened by a strip one pixel wide that fades to clear.
 */
#include "Engine/Ui/RoundedBox.h"

namespace Engine {
namespace {

constexpr Color kLipShade{0.72f, 0.68f, 0.8f, 1};  // leans to violet, like every shadow in the game
constexpr float kGlossHeight = 0.36f;              // of the face

/// Lays loops of vertices along a rounded rectangle, at any depth inside it, and joins them up.
class Contour {
public:
    // The number of steps grows with the square root of the radius in pixels, which keeps small
    // corners cheap and large ones round: 1 pixel gives 1.3, raised to 2, and 400 pixels give 26,
    // cut to 16.
    Contour(UiMesh& mesh, const Rect& rect, float radius)
        : m_mesh(mesh),
          m_rect(rect),
          m_radius(std::min({radius, rect.Width() / 2, rect.Height() / 2})),
          m_steps(std::clamp(ToInt(1.3f * std::sqrt(m_radius / mesh.Pixel)), 2, 16)) {}

    // The fade runs from half a pixel inside the edge to half a pixel outside, so the box keeps
    // its apparent size.
    void Fill(float inset, Color top, Color bottom) {
        const uint32_t solid = Loop(inset + Feather(), top, bottom);
        Join(Loop(inset - Feather(), top.WithAlpha(0), bottom.WithAlpha(0)), solid);
        // The loop starts and ends on the top edge, so pairing vertices from both ends inwards
        // cuts the inside into level bands from top to bottom. With 12 vertices the first band is
        // 0, 1, 10, 11 and the fifth and last is 4, 5, 6, 7.
        for (uint32_t left = solid, right = solid + Count() - 1; left + 1 < right; ++left, --right)
            AddQuad(left, left + 1, right - 1, right);
    }

    void Stroke(float width, Color color) {
        const Color clear = color.WithAlpha(0);
        const uint32_t outer = Loop(Feather(), color, color);
        // A stroke thinner than a pixel would put the inner loop outside the outer one; here the
        // two coincide and only the fades remain.
        const uint32_t inner = Loop(std::max(width - Feather(), Feather()), color, color);
        Join(Loop(-Feather(), clear, clear), outer);
        Join(outer, inner);
        Join(inner, Loop(width + Feather(), clear, clear));
    }

private:
    float Feather() const { return m_mesh.Pixel / 2; }
    uint32_t Count() const { return 4 * (m_steps + 1); }

    /// Anticlockwise from the top edge's left end.
    uint32_t Loop(float inset, Color top, Color bottom) {
        const uint32_t first = m_mesh.Vertices.size();
        // Deeper than the radius the corner turns square: its vertices fall on one point, but
        // their number stays the same, as Join needs. With a radius of 10, an inset of 4 leaves 6
        // and an inset of 15 leaves 0.
        const float radius = std::max(m_radius - inset, 0.0f);
        const Vec2 reach = glm::max(m_rect.Size() / 2.0f - inset - radius, Vec2(0));
        const Vec2 turn(std::cos(kPi / 2 / m_steps), std::sin(kPi / 2 / m_steps));
        Vec2 outward(0, 1);
        for (const Vec2& corner : {Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1)}) {
            for (int step = 0; step <= m_steps; ++step) {
                // A corner starts in the direction where the last one ended, and the pair of equal
                // directions makes the straight side between them.
                if (step > 0)
                    outward = outward * turn.x + Vec2(-outward.y, outward.x) * turn.y;
                const Vec2 point = m_rect.Center() + corner * reach + outward * radius;
                // The colour goes by height within the whole rectangle, so loops at different
                // depths agree on the gradient.
                m_mesh.Add({point, Lerp(bottom, top, InverseLerp(m_rect.Min.y, m_rect.Max.y, point.y))});
            }
        }
        return first;
    }

    void Join(uint32_t outer, uint32_t inner) {
        for (uint32_t i = 0; i < Count(); ++i) {
            const uint32_t next = (i + 1) % Count();
            AddQuad(outer + i, outer + next, inner + next, inner + i);
        }
    }

    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        m_mesh.AddTriangle(a, b, c);
        m_mesh.AddTriangle(c, d, a);
    }

    UiMesh& m_mesh;
    Rect m_rect;
    float m_radius;
    int m_steps;  // per corner
};

void AddSquare(UiMesh& mesh, const Rect& rect, Color top, Color bottom) {
    mesh.AddQuad(rect, top);
    // Relies on the quad being the last four vertices, with its bottom corners first and last.
    mesh.Vertices.end()[-4].Tint = mesh.Vertices.back().Tint = bottom;
}

void AddGloss(UiMesh& mesh, const Rect& face, float radius, float alpha) {
    // A face of 200 by 100 with a radius of 20 has a gap of 7 and sides of 13, so the shine is 174
    // by 36. On a tall, narrow face the sides can use up the whole width.
    const float corner = std::min({radius, face.Width() / 2, face.Height() / 2});
    const float gap = face.Height() * 0.07f;
    const float side = gap + corner * 0.3f;
    const Rect shine{{face.Min.x + side, face.Max.y - gap - face.Height() * kGlossHeight},
                     {face.Max.x - side, face.Max.y - gap}};
    if (shine.Width() > 0)
        Contour(mesh, shine, corner).Fill(0, kWhite.WithAlpha(alpha), kWhite.WithAlpha(alpha * 0.3f));
}

}  // namespace

void RoundedBox::AddBox(UiMesh& mesh, const Rect& rect, Color color) const {
    const Rect face{{rect.Min.x, rect.Min.y + Lip}, rect.Max};
    if (face.Width() <= 0 || face.Height() <= 0)
        return;
    // Carries only the box's opacity, so the gradient and the border fade along with it but keep
    // their own colours.
    const Color fade = kWhite.WithAlpha(color.a);
    const Color bottom = Gradient ? *Gradient * fade : color;
    if (Lip > 0) {
        // Only as tall as needed for its top corners to hide behind the face's straight sides.
        // With a radius of 20, a lip of 8 and a pixel of 1 it is 49 tall; its top corners begin at
        // 29, and the face's bottom ones end at 28.
        const Rect under{rect.Min, {rect.Max.x, rect.Min.y + std::min(face.Height(), 2 * Radius + Lip + mesh.Pixel)}};
        Contour(mesh, under, Radius).Fill(0, bottom * kLipShade, bottom * kLipShade);
    }
    if (Hollow)
        return Contour(mesh, face, Radius).Stroke(Border, color);
    // A rounded face stops under the middle of its border, so its colour does not show through the
    // border's soft outer edge.
    if (Radius <= 0)
        AddSquare(mesh, face, color, bottom);
    else
        Contour(mesh, face, Radius).Fill(Border / 2, color, bottom);
    if (Gloss > 0)
        AddGloss(mesh, face, Radius, Gloss * color.a);
    if (Border > 0)
        Contour(mesh, face, Radius).Stroke(Border, BorderColor * fade);
}

}  // namespace Engine
