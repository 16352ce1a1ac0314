#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

/// Positions are pixels from the screen's bottom left.
struct PointerEvent {
    Vec2 Position;
    Vec2 Delta;  // since the last frame
    Vec2 PressPosition;
    float Wheel = 0;      // notches, positive away from the player
    Ref<Object> Hit;      // under the pointer
    Ref<Object> Pressed;  // the object that took the press
};

// A component takes events by also deriving from these. Unless said otherwise an event goes to the nearest object,
// from the one that was hit upwards, with a live component of that kind.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the object that was pressed, with no drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A press that may become a drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    /// A drag was released over it.
    virtual void OnDrop(const PointerEvent&) = 0;
};

/// These reach every ancestor of what is hit.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
};

/// A press selects the nearest of these, or nothing.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // While it is selected: every frame, Return, Escape and the arrow keys.
    virtual void OnUpdateSelected() {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    virtual void OnMove(Vec2 /*direction*/) {}
};

}  // namespace Engine
