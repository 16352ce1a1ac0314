/*
 * Draws a reflection into its own texture just before a camera draws, then gives that texture to
 * the surface's materials. The subscription lasts from OnEnable to OnDisable, which also lets go
 * of the texture.
 */
#include "Run/Effects/Mirror.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"

REGISTER_COMPONENT(Mirror);

void Mirror::Describe(Engine::Fields<Mirror>& fields) {
    fields.Add("TextureSize", &Mirror::TextureSize)
        .Add("ClipPlaneOffset", &Mirror::ClipPlaneOffset)
        .Add("IsFlatMirror", &Mirror::IsFlatMirror)
        .Add("ReflectLayers", &Mirror::ReflectLayers);
}

void Mirror::OnEnable() {
    Engine::Camera::OnAboutToDraw().Add(this, [this](const Engine::Camera& camera) { Reflect(camera); });
}

void Mirror::OnDisable() {
    Engine::Camera::OnAboutToDraw().Remove(this);
    m_reflection.reset();
}

void Mirror::Reflect(const Engine::Camera& camera) {
    constexpr int kMirrorLayer = 4;  // mirrors do not show one another
    const Ref<Engine::Drawable> surface = Self().Get<Engine::Drawable>();
    if (!surface || !surface->IsEnabled())
        return;
    // Made on first use and again whenever TextureSize has changed.
    if (!m_reflection || m_reflection->Width() != TextureSize)
        m_reflection = std::make_shared<Engine::RenderTexture>(TextureSize, TextureSize);

    // A flat mirror reflects along its own up axis, so the object must be turned to suit;
    // otherwise the normal points from the object to the camera.
    const Vec3 normal = IsFlatMirror ? Self().Up() : Engine::Normalized(camera.Self().Position() - Self().Position());
    // Leaves the layers that both the mirror and the camera include, less layer 4.
    const int layers = ReflectLayers & camera.CullingMask & ~(1 << kMirrorLayer);
    Engine::Renderer::DrawReflection(camera, Self().Position() + normal * ClipPlaneOffset, normal, layers,
                                     *m_reflection);

    for (const Engine::MaterialPtr& material : surface->Materials()) {
        if (material && (material->Has("_Ref") || material->Has("_Reflection")))
            material->SetTexture("_Ref", m_reflection);
    }
}
