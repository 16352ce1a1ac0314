/*
 * Adds the rate times the frame time to a running offset and writes that offset to the named
 * texture on every late update.
 */
#include "Run/Effects/uvAnimation.h"

#include "Engine/Render/Drawable.h"

REGISTER_COMPONENT(uvAnimation);

void uvAnimation::Describe(Engine::Fields<uvAnimation>& fields) {
    fields.Add("materialIndex", &uvAnimation::materialIndex)
        .Add("textureName", &uvAnimation::textureName)
        .Add("uvAnimationRate", &uvAnimation::uvAnimationRate);
}

void uvAnimation::OnLateUpdate() {
    // The offset grows even while the drawable is disabled, so the scroll does not resume from
    // where it was hidden.
    m_offset += uvAnimationRate * Engine::Time::Delta();
    if (Engine::Drawable& drawn = Self().Require<Engine::Drawable>(); drawn.IsEnabled())
        drawn.OwnMaterial(materialIndex)->SetTextureOffset(textureName, m_offset);
}
