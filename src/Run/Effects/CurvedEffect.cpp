/*
 * Draws the camera's picture through the screen material, passing Curve on anew each time, so a
 * changed value shows in the next picture.
 */
#include "Run/Effects/CurvedEffect.h"

#include "Engine/Render/Renderer.h"

REGISTER_COMPONENT(CurvedEffect);

void CurvedEffect::Describe(Engine::Fields<CurvedEffect>& fields) {
    fields.Add("Curve", &CurvedEffect::Curve);
}

void CurvedEffect::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) {
    m_material.SetFloat("_Curve", Curve);
    Engine::Renderer::Blit(source, destination, &m_material);
}
