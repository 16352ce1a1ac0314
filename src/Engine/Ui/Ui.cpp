/*
 * Ties the parts of the UI together for the main loop: input, layout, gathering and drawing, plus
 * conversions and hit tests. Input and layout both first refit the canvases if the screen has
 * changed size. Prepare gathers into the one shared painter that Draw then uses, so it comes first
 * in a frame.
 */
#include "Engine/Ui/Ui.h"

#include "Engine/Host/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/LiveComponents.h"
#include "Engine/Ui/Mask.h"
#include "Engine/Ui/Painter.h"

namespace Engine::Ui {
namespace {

float PixelsPerUnit() {
    // The screen's height is a fixed number of units, so only the width in units varies with its
    // shape.
    return Screen::Size().y / (2 * kHalfHeight);
}

bool IsUnder(const Object& object, Vec2 pixels) {
    const Graphic* graphic = FindLive<Graphic>(object);
    if (!graphic || !graphic->RaycastTarget)
        return false;
    const Vec3 scale = object.WorldScale();
    // An object scaled to nothing covers no pixels.
    return scale.x != 0 && scale.y != 0 && graphic->Frame().ContainsScreenPoint(pixels);
}

/// Searches in the reverse of the drawing order.
Ref<Object> HitBelow(Object& object, Vec2 pixels) {
    // Each of these early exits rules out everything below the object as well.
    if (!object.Get<RectTransform>() || object.IsBeingDestroyed())
        return nullptr;
    if (const CanvasGroup* group = FindLive<CanvasGroup>(object); group && !group->BlocksRaycasts)
        return nullptr;
    if (const Mask* mask = FindLive<Mask>(object); mask && !mask->LetsPointerIn(pixels))
        return nullptr;
    // Later children are drawn over earlier ones, and all of them over their parent, which is
    // therefore tested last.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        Object& child = object.Child(i);
        // A nested canvas has its own place in the drawing order, so it is left to HitTest.
        if (!child.IsActive() || FindLive<Canvas>(child))
            continue;
        if (Ref<Object> hit = HitBelow(child, pixels))
            return hit;
    }
    return IsUnder(object, pixels) ? &object : nullptr;
}

void FollowScreen() {
    static Vec2 fitted;
    // Stores the new size and compares the old one, so the canvases are refitted only after a
    // change.
    if (std::exchange(fitted, Screen::Size()) != Screen::Size())
        Canvas::FitAllToScreen();
}

Painter& ThePainter() {
    static auto& painter = *new Painter;  // never destroyed: the GL context goes before the statics do
    return painter;
}

}  // namespace

Vec2 WorldToScreen(Vec3 point) {
    // The world's origin is at the centre of the screen.
    return Screen::Size() / 2.0f + Vec2(point) * PixelsPerUnit();
}

Vec3 ScreenToWorld(Vec2 pixels) {
    return {(pixels - Screen::Size() / 2.0f) / PixelsPerUnit(), 0};
}

Ref<Object> HitTest(Vec2 pixels) {
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    // From the topmost canvas down.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Object& root = (*canvas)->Self();
        // HitBelow starts at the canvas, so groups above a nested one are asked here. If they let
        // the pointer through, the search goes on with the next canvas.
        if (Ref<Object> hit = HitBelow(root, pixels); hit && CanvasGroup::EffectOn(root).BlocksRaycasts)
            return hit;
    }
    return nullptr;
}

bool IsPointerOverUi() {
    return static_cast<bool>(HitTest(Input::Raw().Pointer));
}

Ref<Object> Selected() {
    return EventSystem::Instance().Selected();
}

void Select(Ref<Object> object) {
    EventSystem::Instance().Select(object);
}

void ProcessInput() {
    // Comes first so that the pointer is tested against rectangles that fit the current screen.
    FollowScreen();
    EventSystem::Instance().Process(Input::Raw());
}

void UpdateLayout() {
    FollowScreen();
    Layout::Refresh();
}

Outlook Prepare() {
    // Gathering reads the rectangles, so the layout must be settled before it.
    UpdateLayout();
    const UiBatches& batches = ThePainter().Gather();
    return {batches.CoverScreen(), batches.HaveModels()};
}

void Draw(const std::function<void()>& afterModels) {
    ThePainter().Draw(afterModels);
}

}  // namespace Engine::Ui
