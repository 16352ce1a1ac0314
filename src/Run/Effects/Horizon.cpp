/*
 * Copies the main camera's position at each late update and leaves the rotation alone.
 */
#include "Run/Effects/Horizon.h"

#include "Engine/Render/Camera.h"

REGISTER_COMPONENT(Horizon);

void Horizon::OnLateUpdate() {
    if (const Ref<Engine::Camera> camera = Engine::Camera::Main())
        Self().SetPosition(camera->Self().Position());
}
