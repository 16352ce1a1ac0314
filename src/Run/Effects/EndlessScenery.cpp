/*
 * Wraps each child around the main camera at every late update, along z and, if Depth is above 0,
 * in height too.
 */
#include "Run/Effects/EndlessScenery.h"

#include "Engine/Render/Camera.h"

REGISTER_COMPONENT(EndlessScenery);

namespace {

constexpr float kShareBelow = 0.7f;

}  // namespace

void EndlessScenery::Describe(Engine::Fields<EndlessScenery>& fields) {
    fields.Add("Length", &EndlessScenery::Length)
        .Add("Behind", &EndlessScenery::Behind)
        .Add("Depth", &EndlessScenery::Depth);
}

void EndlessScenery::OnLateUpdate() {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera)
        return;

    const Vec3 eye = Self().ToLocal(camera->Self().Position());
    const float nearest = eye.z - Behind;
    const float lowest = eye.y - Depth * kShareBelow;
    for (int index = 0; index < Self().ChildCount(); ++index) {
        Object& piece = Self().Child(index);
        const float z = piece.LocalPosition().z;
        // With nearest at 80 and a Length of 160, a piece at 70 is -1 laps off and moves to 230;
        // one at 250 comes back to 90.
        if (const float laps = std::floor((z - nearest) / Length); laps != 0)
            piece.SetLocalZ(z - laps * Length);
        // Heights wrap within a band from 70% of Depth below the camera to 30% above it.
        if (Depth > 0)
            piece.SetLocalY(lowest + Engine::Repeat(piece.LocalPosition().y - lowest, Depth));
    }
}
