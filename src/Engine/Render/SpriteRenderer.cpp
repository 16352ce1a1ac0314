/*
 * Draws a picture on the square particle mesh, scaled to fit its box without distortion; without a
 * picture the geometry is empty.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/ParticleForms.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Drawable>()
        .Add("Picture", &SpriteRenderer::Picture)
        .Add("Size", &SpriteRenderer::Size)
        .Add("Tint", &SpriteRenderer::Tint);
}

Drawable::Geometry SpriteRenderer::GeometryFor(const View&) {
    if (!Picture)
        return {};
    Properties.SetTexture("_MainTex", Picture);
    Properties.SetColor("_TintColor", Tint);
    // The smaller ratio is used for both sides: a picture of 200 by 100 in a box of 1 by 1 has the
    // ratios 0.005 and 0.01, and is scaled to 1 by 0.5.
    const Vec2 fit = Size / Picture->Size();
    return {&MeshOf(ParticleForm::Square),
            glm::scale(Self().WorldMatrix(), Vec3(Picture->Size() * std::min(fit.x, fit.y), 1))};
}

}  // namespace Engine
