/*
 * Builds the mesh of an image as a nine-sliced sprite, a rounded picture or a plain box. BuildMesh
 * settles the rectangle, adds the shape and then cuts it to the filled part. A box with a straight
 * fill is instead made smaller beforehand, and the later cut leaves it alone.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Render/Texture.h"

namespace Engine {
namespace {

void AddSliced(UiMesh& mesh, const Rect& rect, const Sprite& sprite, Color color) {
    // Here x is the left border, w the bottom, z the right and y the top, since y points up.
    const Vec2 low(sprite.Border.x, sprite.Border.w);
    const Vec2 high(sprite.Border.z, sprite.Border.y);
    // Borders that do not fit shrink, each axis by itself, until they meet: 30 + 30 in a width of
    // 40 gives 2/3, so 20 each and an empty middle. The floor of 1 avoids dividing by zero without
    // a border.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, Vec2(1)), Vec2(1));
    const Vec2 cuts[] = {rect.Min, rect.Min + low * squeeze, rect.Max - high * squeeze, rect.Max};
    const Vec2 uvs[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            mesh.AddQuad(cell(cuts), color, cell(uvs));
        }
    }
}

/// Keeps a sector that starts at the top; `sense` is 1 for clockwise and -1 for the other way.
void CutToSector(UiMesh& mesh, Vec2 centre, float amount, float sense) {
    const float angle = 2 * kPi * amount;
    // The normal of the sector's end edge, pointing back into the sector. Clockwise at a quarter
    // it is (0, 1), which keeps the upper part of the right half.
    const Vec2 behindEnd(-sense * std::cos(angle), std::sin(angle));
    // Copied before the first cut. A sector beyond a half is not convex, so clips alone cannot
    // make it; it is the whole first half plus a cut piece of the second.
    UiMesh secondHalf = mesh;
    mesh.Clip(centre, {sense, 0});
    if (amount <= 0.5f)
        return mesh.Clip(centre, behindEnd);
    secondHalf.Clip(centre, {-sense, 0});
    secondHalf.Clip(centre, behindEnd);
    mesh.Append(secondHalf);
}

Rect FilledPart(Rect rect, Image::Fill from, float amount) {
    // For Left at 0.3 and a width of 100, 70 comes off the right side. The round fills keep the
    // whole rectangle.
    const Vec2 empty = rect.Size() * (1 - amount);
    switch (from) {
    case Image::Fill::Left: rect.Max.x -= empty.x; break;
    case Image::Fill::Right: rect.Min.x += empty.x; break;
    case Image::Fill::Bottom: rect.Max.y -= empty.y; break;
    case Image::Fill::Top: rect.Min.y += empty.y; break;
    default: break;
    }
    return rect;
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>()
        .Add("Sprite", &Image::m_sprite)
        .Add("PreserveAspect", &Image::PreserveAspect)
        .Add("FillFrom", &Image::FillFrom)
        .Add("FillAmount", &Image::FillAmount)
        .Add("Radius", &Image::Radius)
        .Add("Gradient", &Image::Gradient)
        .Add("Border", &Image::Border)
        .Add("BorderColor", &Image::BorderColor)
        .Add("Hollow", &Image::Hollow)
        .Add("Lip", &Image::Lip)
        .Add("Gloss", &Image::Gloss);
}

void Image::SetSprite(SpritePtr sprite) {
    if (std::exchange(m_sprite, sprite) != sprite)
        OnGeometryChanged();
}

void Image::SetNativeSize() {
    if (m_sprite)
        Frame().SetSize(m_sprite->Size());
}

void Image::BuildMesh(UiMesh& mesh) {
    Rect rect = Frame().LocalRect();
    // Written as a negation so that NaN is turned away too. An empty rectangle would lead to a
    // division by zero in AddPicture.
    if (!(FillAmount > 0) || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    if (m_sprite && PreserveAspect) {
        const Vec2 fits = rect.Size() / m_sprite->Size();
        // The smaller ratio wins: a 100 by 50 sprite in 200 by 200 becomes 200 by 100, centred.
        const Vec2 half = m_sprite->Size() * std::min(fits.x, fits.y) / 2.0f;
        rect = {rect.Center() - half, rect.Center() + half};
    }
    if (m_sprite)
        AddPicture(mesh, rect);
    else  // a bar keeps its round end however full it is
        AddBox(mesh, FilledPart(rect, FillFrom, Clamp01(FillAmount)), GetColor());
    if (FillAmount < 1)
        CutToFill(mesh, rect);
}

void Image::AddPicture(UiMesh& mesh, const Rect& rect) const {
    mesh.Picture = m_sprite->Picture.get();
    if (m_sprite->Border != Vec4(0))
        return AddSliced(mesh, rect, *m_sprite, GetColor());
    // Passes on only the radius and gradient; the image's other box settings do not affect a
    // picture.
    RoundedBox{Radius, Gradient}.AddBox(mesh, rect, GetColor());
    // The mesh was empty before, so all vertices belong to this picture and can take their place
    // in the rectangle as texture coordinates.
    for (UiVertex& vertex : mesh.Vertices)
        vertex.Uv = (vertex.Position - rect.Min) / rect.Size();
}

void Image::CutToFill(UiMesh& mesh, const Rect& rect) const {
    if (FillFrom == Fill::Clockwise || FillFrom == Fill::Anticlockwise) {
        CutToSector(mesh, rect.Center(), FillAmount, FillFrom == Fill::Clockwise ? 1 : -1);
    } else if (m_sprite) {
        const Rect part = FilledPart(rect, FillFrom, FillAmount);
        // Clips on all four sides, so the picture is uncovered rather than squeezed.
        for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)}) {
            mesh.Clip(part.Min, axis);
            mesh.Clip(part.Max, -axis);
        }
    }
}

}  // namespace Engine
