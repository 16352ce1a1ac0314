/*
 * Keeps a rectangle in step with its parent's. The setters change anchors, pivot, position or size
 * and end in Place, which works out the size and the local position and, if the rectangle changed,
 * places the child frames, so a resize runs down the tree. OnMoved goes the other way and derives
 * the anchored position from the local one. Both record m_placedAt, by which OnParentChanged tells
 * whether the object has been moved since.
 */
#include "Engine/Ui/RectTransform.h"

#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Ui.h"

namespace Engine {
namespace {

struct AnchorPreset {
    std::string_view Name;
    Vec2 Min;
    Vec2 Max;
};

const AnchorPreset kPresets[] = {
    {"top-left", {0, 1}, {0, 1}},        {"top", {0.5f, 1}, {0.5f, 1}},          {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},      {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},     {"bottom", {0.5f, 0}, {0.5f, 0}},       {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},         {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},    {"stretch-right", {1, 0}, {1, 1}},      {"stretch-x", {0, 0.5f}, {1, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
};

// All four corners are needed once something is turned: a square turned by 45 degrees has Min and
// Max on one vertical line, and those two alone would give no width.
template <class Map>
Rect BoundsOfCorners(const Rect& rect, Map map) {
    Bounds bounds;
    for (const Vec2& corner : {rect.Min, rect.Max, Vec2(rect.Min.x, rect.Max.y), Vec2(rect.Max.x, rect.Min.y)})
        bounds.Add(Vec3(Vec2(map(Vec3(corner, 0))), 0));
    return {Vec2(bounds.Min), Vec2(bounds.Max)};
}

}  // namespace

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields
        .Shorthand("Anchor",
                   [](RectTransform& rect, const Data& node) {
                       const auto preset = std::ranges::find(kPresets, node.Text(), &AnchorPreset::Name);
                       if (preset == std::end(kPresets))
                           node.Fail("'{}' is no anchor; try top-left, center or stretch", node.Text());
                       rect.m_anchorMin = preset->Min;
                       rect.m_anchorMax = preset->Max;
                       // The pivot goes to the middle of the anchors: (0, 1) for top-left, (0.5,
                       // 0.5) for stretch.
                       rect.m_pivot = (preset->Min + preset->Max) * 0.5f;
                       // Zero margins make a stretched axis fill the parent, while margins that
                       // were read earlier are kept, so the two shorthands work in either order.
                       rect.m_margins = rect.m_margins.value_or(Vec4(0));
                   })
        .Shorthand("Margins", [](RectTransform& rect, const Data& node) { rect.m_margins = node.As<Vec4>(); })
        .Add("AnchorMin", &RectTransform::m_anchorMin)
        .Add("AnchorMax", &RectTransform::m_anchorMax)
        .Add("Pivot", &RectTransform::m_pivot)
        .Add("Position", &RectTransform::m_position)
        .Add("Size", &RectTransform::m_sizeDelta);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_position = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    m_sizeDelta = sizeDelta;
    Place();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Place();
}

// The anchored position stays, so with both anchors at one point the rectangle shifts around its
// pivot: a width of 100 reaches from -50 to 50 at pivot 0.5, and from 0 to 100 at pivot 0.
void RectTransform::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Place();
}

void RectTransform::Stretch() {
    // Set directly, so that only SetAnchors places the rectangle, once and with the final values.
    m_position = m_sizeDelta = Vec2(0);
    SetAnchors(Vec2(0), Vec2(1));
}

Rect RectTransform::RectIn(const Object& space) const {
    return BoundsOfCorners(LocalRect(), [&](Vec3 corner) { return space.ToLocal(Self().ToWorld(corner)); });
}

Rect RectTransform::ScreenRect() const {
    return BoundsOfCorners(LocalRect(), [&](Vec3 corner) { return Ui::WorldToScreen(Self().ToWorld(corner)); });
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixels) const {
    return Vec2(Self().ToLocal(Vec3(Vec2(Ui::ScreenToWorld(pixels)), Self().Position().z)));
}

void RectTransform::OnLoaded() {
    // Margins wait until here because they need the final anchors and pivot. Taking them out means
    // they are applied once.
    if (const auto margins = std::exchange(m_margins, std::nullopt))
        ApplyMargins(*margins);
    Place();
}

void RectTransform::OnParentChanged() {
    // If the new parent left the local position alone, the anchored position is kept and the
    // object moves to the matching place there. If the local position was changed to hold the
    // object still, OnMoved first adopts it, or Place would undo it.
    const bool keptWorldPose = Vec2(Self().LocalPosition()) != m_placedAt;
    if (keptWorldPose)
        OnMoved();
    Place();
}

void RectTransform::OnMoved() {
    m_placedAt = Vec2(Self().LocalPosition());
    m_position = m_placedAt - AnchorPoint(ParentRect());
}

void RectTransform::ApplyMargins(Vec4 margins) {
    const Vec2 low(margins.x, margins.w);
    const Vec2 high(margins.z, margins.y);
    for (const int axis : {0, 1}) {
        // With both anchors at one point there is no span to inset, so position and size stay as
        // given.
        if (m_anchorMin[axis] == m_anchorMax[axis])
            continue;
        // Left 10 and right 30 in a parent 200 wide, with pivot 0.5, give a size delta of -40 and
        // a position of -10: 160 wide, with 10 free on the left.
        m_sizeDelta[axis] = -low[axis] - high[axis];
        m_position[axis] = low[axis] + m_sizeDelta[axis] * m_pivot[axis];
    }
}

Rect RectTransform::ParentRect() const {
    const Ref<Object> parent = Self().Parent();
    const Ref<RectTransform> frame = parent ? parent->Get<RectTransform>() : nullptr;
    return frame ? frame->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The reference point lies between the anchors in the pivot's proportion, so a zero position
    // with a zero size delta fills the span exactly.
    return parent.Min + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

void RectTransform::Place() {
    const Rect parent = ParentRect();
    m_size = parent.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    m_placedAt = AnchorPoint(parent) + m_position;
    Self().PlaceByLayout(Vec3(m_placedAt, Self().LocalPosition().z));
    // The new rectangle is stored before anyone is told, so a nested Place that changes nothing
    // ends here. A mere move is not announced, since children are placed in local space; a new
    // pivot is, because it shifts LocalRect.
    if (std::exchange(m_announced, LocalRect()) != LocalRect())
        AnnounceResize();
}

void RectTransform::AnnounceResize() {
    Layout::Invalidate();
    for (const Ref<Object>& child : Self().Children()) {
        if (const Ref<RectTransform> frame = child->Get<RectTransform>())
            frame->Place();
    }
    // Components hear of it after the child frames have been placed, and are walked by index
    // because OnResized may add more.
    for (size_t i = 0; i < Self().Components().size(); ++i) {
        if (auto* component = dynamic_cast<UiComponent*>(Self().Components()[i].get()))
            component->OnResized();
    }
}

}  // namespace Engine
