/*
 * Blends each new picture into a kept one and shows the result, so older pictures fade step by
 * step.
 */
#include "Run/Effects/MotionBlur.h"

#include "Engine/Render/Renderer.h"

REGISTER_COMPONENT(MotionBlur);

void MotionBlur::Describe(Engine::Fields<MotionBlur>& fields) {
    fields.Add("blurAmount", &MotionBlur::blurAmount);
}

void MotionBlur::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) {
    if (!m_accumulated || m_accumulated->Width() != source.Width() || m_accumulated->Height() != source.Height()) {
        m_accumulated = std::make_unique<Engine::RenderTexture>(source.Width(), source.Height());
        // Seeds the new texture with the present picture, so the first blend has something valid
        // to mix with.
        Engine::Renderer::Blit(source, *m_accumulated);
    }
    // The material takes the new picture's share: a blurAmount of 0.8 gives 0.2.
    m_material.SetFloat("_BlurAmount", 1 - blurAmount);
    Engine::Renderer::Blit(source, *m_accumulated, &m_material);
    Engine::Renderer::Blit(*m_accumulated, destination);
}
