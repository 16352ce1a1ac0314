#pragma once

#include "Engine/Scene/Object.h"

#include <optional>

namespace Engine {

/// Places an object as a rectangle anchored in its parent's, in design units with y up. The object's local position
/// is the rectangle's pivot, and setting either moves the other.
class RectTransform : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return m_position; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, m_position.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({m_position.x, y}); }

    /// How much larger it is than the span of its anchors: its size, when they are one point.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// Anchors are fractions of the parent, the pivot of itself, from the bottom left.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    /// Makes it fill its parent.
    void Stretch();

    Vec2 Size() const { return m_size; }
    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    void SetSize(Vec2 size) { SetSizeDelta(m_sizeDelta + size - m_size); }

    /// Around the pivot.
    Rect LocalRect() const { return {-m_pivot * m_size, (1.0f - m_pivot) * m_size}; }
    /// Its bounds in another object's local space.
    Rect RectIn(const Object& space) const;
    /// Its bounds in pixels from the screen's bottom left.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 pixels) const;
    bool ContainsScreenPoint(Vec2 pixels) const { return LocalRect().Contains(ScreenToLocal(pixels)); }

private:
    void OnLoaded() override;
    void OnParentChanged() override;
    void OnMoved() override;

    void ApplyMargins(Vec4 margins);
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void Place();
    void AnnounceResize();

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_position;
    Vec2 m_sizeDelta{100};
    std::optional<Vec4> m_margins;  // from a template, until it has loaded
    Vec2 m_size;
    Vec2 m_placedAt;   // the local position that matches m_position
    Rect m_announced;  // the rectangle that its children were placed in
};

}  // namespace Engine
