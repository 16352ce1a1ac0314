#include "Run/Effects/EndlessScenery.h"

#include "Engine/Render/Camera.h"

REGISTER_COMPONENT(EndlessScenery);

void EndlessScenery::Describe(Engine::Fields<EndlessScenery>& fields) {
    fields.Add("Length", &EndlessScenery::Length).Add("Behind", &EndlessScenery::Behind);
}

void EndlessScenery::OnLateUpdate() {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera)
        return;

    const float nearest = Self().ToLocal(camera->Self().Position()).z - Behind;
    for (int index = 0; index < Self().ChildCount(); ++index) {
        Object& piece = Self().Child(index);
        const float z = piece.LocalPosition().z;
        if (const float laps = std::floor((z - nearest) / Length); laps != 0)
            piece.SetLocalZ(z - laps * Length);
    }
}
