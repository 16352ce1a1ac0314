/*
 * Passes the pointer and selection events of an object on to signals, and drops clicks that come
 * too soon after the last accepted one.
 */
#include "Framework/Windows/EventTriggerListener.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(EventTriggerListener);

Ref<EventTriggerListener> EventTriggerListener::Get(const Ref<Object>& object) {
    return object ? &object->GetOrAdd<EventTriggerListener>() : nullptr;
}

void EventTriggerListener::OnPointerDown(Event event) {
    onPress(true);
    onPointerDown(event);
}

void EventTriggerListener::OnPointerUp(Event event) {
    onPress(false);
    onPointerUp(event);
}

void EventTriggerListener::OnPointerClick(Event event) {
    if (Engine::Time::Now() < m_lockedUntil)
        return;
    onPointerClick(event);
    // The clock is read again after the handlers. With a delay of 0.5 and a reading of 10.0, a
    // click at 10.4 is dropped and one at 10.5 passes.
    m_lockedUntil = Engine::Time::Now() + m_delayTime;
}

}  // namespace ZorvikFramework
