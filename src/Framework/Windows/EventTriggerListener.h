#pragma once

#include "Engine/Ui/PointerEvent.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Turns the pointer and selection events of a UI object into signals. It takes no drags, so lists scroll over it.
class EventTriggerListener : public Engine::Component,
                             public Engine::PressHandler,
                             public Engine::HoverHandler,
                             public Engine::SelectHandler {
public:
    using Event = const Engine::PointerEvent&;

    Signal<Object&> onEnable;
    Signal<Event> onPointerClick, onPointerDown, onPointerUp, onPointerEnter, onPointerExit, onScroll;
    Signal<bool> onPress;  // true going down, false coming up
    Signal<> onSelect, onDeselect, onUpdateSelected, onSubmit, onCancel;
    Signal<Vec2> onMove;

    /// The object's listener, added when it has none; none without an object.
    static Ref<EventTriggerListener> Get(const Ref<Object>& object);

    /// After each click, further clicks are ignored for that long.
    void SetDelayTime(float seconds) { m_delayTime = seconds; }

    void OnPointerDown(Event event) override;
    void OnPointerUp(Event event) override;
    void OnPointerClick(Event event) override;
    void OnPointerEnter(Event event) override { onPointerEnter(event); }
    void OnPointerExit(Event event) override { onPointerExit(event); }
    void OnScroll(Event event) override { onScroll(event); }
    void OnSelect() override { onSelect(); }
    void OnDeselect() override { onDeselect(); }
    void OnUpdateSelected() override { onUpdateSelected(); }
    void OnSubmit() override { onSubmit(); }
    void OnCancel() override { onCancel(); }
    void OnMove(Vec2 direction) override { onMove(direction); }

private:
    void OnEnable() override { onEnable(Self()); }

    float m_delayTime = 0;
    double m_lockedUntil = 0;  // game time
};

}  // namespace ZorvikFramework
