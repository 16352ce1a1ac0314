/*
 * On the frame of a press, each Pressable casts its own ray from the main camera and reacts if the
 * nearest pressable collider is on its object.
 */
#include "Engine/Physics/Pressable.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(Pressable);

void Pressable::OnUpdate() {
    const Ref<Camera> camera = Input::PointerPressed() ? Camera::Main() : nullptr;
    if (!camera)
        return;

    const auto isPressable = [](const Collider& collider) { return bool(collider.Self().Get<Pressable>()); };
    // Colliders without a Pressable are passed through and do not block a press.
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenToRay(Input::Pointer()), camera->Far, isPressable);
    if (hit && &hit->Struck->Self() == &Self())
        OnPress();
}

}  // namespace Engine
