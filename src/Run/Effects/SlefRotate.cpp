/*
 * A press on the object's own collider starts a routine that turns the target about its y axis by
 * the pointer's sideways movement, frame by frame, until the pointer is let go.
 */
#include "Run/Effects/SlefRotate.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Pressable.h"

REGISTER_COMPONENT(SlefRotate);

void SlefRotate::Describe(Engine::Fields<SlefRotate>& fields) {
    fields.Add("speed", &SlefRotate::speed).Add("Traget", &SlefRotate::Traget);
}

void SlefRotate::OnCreate() {
    if (!Traget)
        Traget = Self();
    Self().GetOrAdd<Engine::Pressable>().OnPress.Add(this, [this] { StartRoutine(FollowDrag()); });
}

Engine::Routine SlefRotate::FollowDrag() {
    float lastX = Engine::Input::Pointer().x;
    while (Engine::Input::PointerHeld()) {
        const float x = Engine::Input::Pointer().x;
        // std::exchange gives the previous x and stores the new one, so a drag from 100 to 110 at
        // speed 0.5 turns by -5 degrees.
        Traget->Rotate({0, speed * (std::exchange(lastX, x) - x), 0});
        co_await Engine::NextFrame();
    }
}
