/*
 * Turns the canvases into batches, in drawing order. Gather starts a fresh pen for a canvas, and
 * Paint walks down from there, passing the pen by value so that what an object changes reaches its
 * subtree but not its siblings. Models and particles with a sorting layer, or outside any canvas,
 * are merged in between the canvases by rank. Meshes are built in one shared buffer, moved to
 * pixels and handed to the batches; Draw gathers again first if the glyph atlas has changed
 * generation.
 */
#include "Engine/Ui/Painter.h"

#include "Engine/Host/Screen.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/LiveComponents.h"
#include "Engine/Ui/Mask.h"
#include "Engine/Ui/MeshEffect.h"
#include "Engine/Ui/Selectable.h"
#include "Engine/Ui/Ui.h"

namespace Engine {
namespace {

constexpr float kSinkDepth = 0.06f;  // world units
constexpr float kSinkShrink = 0.05f;
constexpr float kDepthRange = 50;  // world units before and behind the canvases, for models and particles
constexpr int kLooseLayer = 1000;  // above every canvas

using Rank = std::pair<int, int>;  // layer and order

/// Those of the UI's models and particles that are not drawn in their place in a canvas.
std::multimap<Rank, Drawable*> DrawablesSortedApart() {
    std::multimap<Rank, Drawable*> sorted;
    Drawable::Live().ForEach([&](Drawable& drawable) {
        // The counterpart of the test in Paint, which takes drawables without a sorting layer as
        // it meets them, so none is painted twice.
        if (drawable.Layer() == kUiLayer && (drawable.SortingLayer || !drawable.Self().GetAbove<Canvas>()))
            sorted.emplace(Rank(drawable.SortingLayer.value_or(kLooseLayer), drawable.SortingOrder), &drawable);
    });
    return sorted;
}

// The weights add up to 1, so greys keep their brightness; blue is then moved 15% towards white
// for a cool tone. Pure red becomes (0.3, 0.3, 0.405).
Color Greyed(Color color) {
    const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    return {light, light, Lerp(light, 1.0f, 0.15f), color.a};
}

// Derived from where two world points land: if 0 maps to (960, 540) and 1 to (1060, 640), the
// scale is 100. Depth keeps scale 1, which PaintDrawable relies on for its range in world units.
Mat4 WorldToPixels() {
    const Vec2 origin = Ui::WorldToScreen(Vec3(0));
    return Compose(Vec3(origin, 0), Quat(), Vec3(Ui::WorldToScreen(Vec3(1)) - origin, 1));
}

}  // namespace

void Painter::Pen::Follow(const Selectable& control) {
    // Grey is only ever switched on, so an enabled control inside a disabled one stays grey.
    Grey |= control.GreysOut && !control.Interactable;
    if (const float sunk = control.Sunk(); sunk > 0) {
        const Vec3 centre = control.Self().ToWorld(Vec3(control.Frame().LocalRect().Center(), 0));
        const float scale = 1 - kSinkShrink * sunk;
        // Scales about the control's centre: at scale 0.95 a centre at x = 10 maps to 9.5 + 0.5 =
        // 10, so it merely drops. Only the pen changes, not the objects' transforms.
        WorldToPixels *= Compose(centre * (1 - scale) - kUp * kSinkDepth * sunk, Quat(), Vec3(scale));
    }
}

void Painter::Draw(const std::function<void()>& afterModels) {
    if (GlyphAtlas::Instance().Generation() != m_atlasGeneration)
        Gather();
    m_batches.Draw(afterModels);
}

const UiBatches& Painter::Gather() {
    // Noted before any mesh is built, so that a change of generation during the gathering itself
    // is noticed by Draw.
    m_atlasGeneration = GlyphAtlas::Instance().Generation();
    m_batches.Clear();
    // Groups above the starting point are not met on the walk, so their alpha is fetched here. A
    // canvas passes its parent, because Paint applies the canvas's own group; a drawable painted
    // apart skips Paint and passes its own object.
    const auto penFor = [](const Ref<Object>& parent) {
        return Pen{WorldToPixels(), {{Vec2(0), Screen::Size()}}, parent ? CanvasGroup::EffectOn(*parent).Alpha : 1};
    };
    std::multimap<Rank, Drawable*> apart = DrawablesSortedApart();
    const auto paintApartBelow = [&](Rank limit) {
        // The comparison is strict: a drawable with the same rank as a canvas is painted after it.
        for (; !apart.empty() && apart.begin()->first < limit; apart.erase(apart.begin()))
            PaintDrawable(*apart.begin()->second, penFor(apart.begin()->second->Self()));
    };
    for (const Canvas* canvas : Canvas::Sorted()) {
        paintApartBelow({canvas->SortingLayer, canvas->SortingOrder});
        Paint(canvas->Self(), penFor(canvas->Self().Parent()));
    }
    paintApartBelow({kLooseLayer + 1, 0});
    return m_batches;
}

void Painter::Paint(Object& object, Pen pen) {
    if (const CanvasGroup* group = FindLive<CanvasGroup>(object))
        pen.Alpha *= Clamp01(group->Alpha);
    if (pen.Alpha <= 0)
        return;
    if (const Selectable* control = FindLive<Selectable>(object))
        pen.Follow(*control);

    Graphic* graphic = FindLive<Graphic>(object);
    const Mask* mask = FindLive<Mask>(object);
    // Painted before the mask narrows the pen, so a mask does not clip its own graphic or
    // drawables, and before the children, which therefore lie on top.
    if (graphic && (!mask || mask->ShowGraphic))
        PaintGraphic(*graphic, pen);
    ForEachLive<Drawable>(object, [&](Drawable& drawable) {
        if (!drawable.SortingLayer)
            PaintDrawable(drawable, pen);
    });

    if (mask && graphic)
        return PaintMasked(object, *graphic, pen);
    if (mask) {
        // These are upright bounds on the screen, so a turned mask without a graphic clips to the
        // box around it. Intersecting keeps outer masks in force.
        const Rect window = mask->Frame().ScreenRect();
        pen.Clip.Scissor = {glm::max(pen.Clip.Scissor.Min, window.Min), glm::min(pen.Clip.Scissor.Max, window.Max)};
    }
    PaintChildren(object, pen);
}

void Painter::PaintChildren(Object& object, const Pen& pen) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        // Gather paints canvases by their own rank. A nested one thus inherits alpha, but neither
        // clip nor grey.
        if (child.IsActive() && !FindLive<Canvas>(child))
            Paint(child, pen);
    }
}

// The same shape is added before and after the children, so that what entering the mask marks can
// be taken back. Leaving happens one level deeper than entering, at the depth the children were
// painted with.
void Painter::PaintMasked(Object& object, Graphic& shape, Pen pen) {
    pen.Clip.Use = UiBatches::Stencil::EnterMask;
    PaintGraphic(shape, pen);
    ++pen.Clip.MaskDepth;
    pen.Clip.Use = UiBatches::Stencil::Inside;
    PaintChildren(object, pen);
    pen.Clip.Use = UiBatches::Stencil::LeaveMask;
    PaintGraphic(shape, pen);
}

void Painter::PaintGraphic(Graphic& graphic, Pen pen) {
    const bool paints = pen.Clip.Use == UiBatches::Stencil::Inside;
    const Mat4 toPixels = pen.WorldToPixels * graphic.Self().WorldMatrix();
    const float zoom = std::max(glm::length(Vec2(toPixels[0])), glm::length(Vec2(toPixels[1])));
    // A transparent graphic still has to shape its mask, so alpha matters only when painting.
    // Writing the zoom test as a negation also rejects NaN.
    if ((paints && graphic.Alpha() <= 0) || !(zoom > 1e-3f))
        return;
    if (paints && graphic.InvertMask)
        pen.Clip.Use = UiBatches::Stencil::Outside;

    m_mesh.Clear();
    m_mesh.Picture = nullptr;
    m_mesh.IsText = false;
    // The size of a screen pixel in the graphic's own units: 0.5 at a zoom of 2.
    m_mesh.Pixel = 1 / zoom;
    graphic.BuildMesh(m_mesh);
    // Effects run while positions are still in local units, in the order of the components.
    ForEachLive<MeshEffect>(graphic.Self(), [&](MeshEffect& effect) { effect.ModifyMesh(m_mesh); });

    const bool grey = pen.Grey || graphic.Grey;
    for (UiVertex& vertex : m_mesh.Vertices) {
        vertex.Position = Vec2(toPixels * Vec4(vertex.Position, 0, 1));
        vertex.Tint = (grey ? Greyed(vertex.Tint) : vertex.Tint) * kWhite.WithAlpha(pen.Alpha);
        // For a mesh with a picture, Edge carries the grey flag and replaces whatever the mesh was
        // built with.
        if (m_mesh.Picture)
            vertex.Edge = grey;
    }
    m_batches.Add(m_mesh, pen.Clip);
}

void Painter::PaintDrawable(Drawable& drawable, const Pen& pen) {
    // Moves z = 0 to the middle of a range 100 units deep, so that parts up to 50 units in front
    // or behind are kept.
    const Mat4 worldToEye = glm::translate(Mat4(), kForward * kDepthRange);
    const Mat4 pixelsToClip = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, 0.0f, 2 * kDepthRange);
    m_batches.Add(drawable, {worldToEye, pixelsToClip * pen.WorldToPixels, pen.Alpha}, pen.Clip);
}

}  // namespace Engine
