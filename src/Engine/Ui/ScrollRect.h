#pragma once

#include "Engine/Ui/PointerEvent.h"
#include "Engine/Ui/UiComponent.h"

namespace Engine {

/// Lets a drag or the wheel move content that is larger than its viewport. Clipping is a `Mask`'s job.
class ScrollRect : public UiComponent, public DragHandler, public HoverHandler {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    Movement MovementType = Movement::Elastic;
    Vec2 Velocity;  // of the content, in units a second
    /// The content moved, by whatever means; with the normalised position.
    Signal<Vec2> OnValueChanged;

    static void Describe(Fields<ScrollRect>& fields);

    /// Its own rectangle, unless the template names another.
    RectTransform& Viewport() const { return m_viewport ? *m_viewport : Frame(); }

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }
    void StopMovement() { Velocity = Vec2(0); }

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_dragging = false; }
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The content in the viewport's space, grown about its pivot to at least the viewport's size.
    Rect ContentBounds() const;
    /// How far the content would have to come back after moving by `step`.
    Vec2 Overshoot(Vec2 step) const;
    Vec2 Axes() const { return {Horizontal, Vertical}; }
    void SetNormalized(int axis, float position);
    void Coast(float seconds);

    Ref<RectTransform> m_viewport;
    bool m_dragging = false;
    Vec2 m_grabbedAt;  // the pointer in the viewport
    Vec2 m_contentAtGrab;
    Vec2 m_lastPosition;
};

}  // namespace Engine
