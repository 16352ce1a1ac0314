/*
 * Keeps a list of the enabled canvases, puts them in drawing order and fits the root ones to the
 * screen. OnEnable and OnDisable maintain the list that Sorted and FitAllToScreen read. A canvas
 * also fits itself when enabled, which catches up with screen changes it missed while off the
 * list.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Host/Screen.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Ui.h"

namespace Engine {
namespace {

std::vector<Canvas*>& LiveCanvases() {
    static auto& canvases = *new std::vector<Canvas*>;  // outlives the scene, whichever static goes first
    return canvases;
}

/// Sibling indices from the root down, which sort objects in drawing order.
std::vector<int> PlaceInTree(const Object& object) {
    std::vector<int> place = object.Parent() ? PlaceInTree(*object.Parent()) : std::vector<int>();
    place.push_back(object.SiblingIndex());
    return place;
}

}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("SortingLayer", &Canvas::SortingLayer).Add("SortingOrder", &Canvas::SortingOrder);
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> sorted = LiveCanvases();
    std::ranges::sort(sorted, [](const Canvas* a, const Canvas* b) {
        const std::pair rankA(a->SortingLayer, a->SortingOrder);
        const std::pair rankB(b->SortingLayer, b->SortingOrder);
        // Equal ranks fall back on the tree. Vectors compare element by element and a prefix comes
        // first, so {0, 2} is below its child {0, 2, 1}, and both are below {0, 3}.
        return rankA != rankB ? rankA < rankB : PlaceInTree(a->Self()) < PlaceInTree(b->Self());
    });
    return sorted;
}

void Canvas::FitAllToScreen() {
    // Loops over a copy, so a canvas switched on or off meanwhile cannot invalidate the iteration.
    for (Canvas* canvas : std::vector(LiveCanvases()))
        canvas->FitToScreen();
}

bool Canvas::IsRoot() const {
    const Ref<Object> parent = Self().Parent();
    return !parent || !parent->GetAbove<Canvas>();
}

void Canvas::FitToScreen() {
    if (!IsRoot())
        return;
    const Ref<CanvasScaler> scaler = Self().Get<CanvasScaler>();
    const float match = scaler ? scaler->Match() : 0;
    const Vec2 fits = Screen::Size() / CanvasScaler::kDesignSize;
    // A weighted geometric mean of the two ratios. A 1080 by 2400 screen has ratios 1 and 1.25:
    // match 0 gives 1080 by 2400 units, match 1 gives 864 by 1920.
    const Vec2 size = Screen::Size() / (std::pow(fits.x, 1 - match) * std::pow(fits.y, match));
    Frame().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    Frame().SetPivot(Vec2(0.5f));
    Frame().SetSizeDelta(size);
    // Whatever its size in units, the canvas ends up 2 * kHalfHeight tall.
    Self().SetLocalScale(2 * Ui::kHalfHeight / size.y);
    Self().SetPosition(Vec3(0));
}

void Canvas::OnEnable() {
    LiveCanvases().push_back(this);
    Self().SetLayer(kUiLayer);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(LiveCanvases(), this);
}

}  // namespace Engine
