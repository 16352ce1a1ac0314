/*
 * Lights or darkens a star and animates the lighting. ActiveStar switches the images and, for a
 * lit star, calls Pop, which runs a fade beside a chain of scalings. Burst fires between the first
 * and second scaling, when the star is largest.
 */
#include "Framework/Widgets/ComStar.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Ui/UiTweens.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(ComStar);

void ComStar::Describe(Engine::Fields<ComStar>& fields) {
    fields.Add("starBg", &ComStar::starBg)
        .Add("star", &ComStar::star)
        .Add("activeEffect", &ComStar::activeEffect)
        .Add("timeScale", &ComStar::timeScale);
}

void ComStar::OnCreate() {
    // Uses the stored state, so a star that was lit before this call stays lit.
    star->SetEnabled(m_isActive);
    if (activeEffect)
        activeEffect->SetActive(false);
}

void ComStar::ActiveStar(bool lit) {
    m_isActive = lit;
    starBg->SetEnabled(true);
    star->SetEnabled(lit);
    if (lit)
        Pop();
}

void ComStar::Pop() {
    // At the default timeScale of 0.75 the rise takes 0.1125 and each settling step 0.075, 0.2625
    // in all.
    const float rise = 0.15f * timeScale;
    const float settle = 0.1f * timeScale;
    Object& shape = star->Self();
    shape.SetLocalScale(0);
    star->SetAlpha(0);

    Engine::UiTweens::Fade(star, 1, rise);
    Engine::Sequence(this)
        .Append(Engine::Tween::Scale(shape, 1.5f, rise))
        .AppendCallback([this] { Burst(); })
        .Append(Engine::Tween::Scale(shape, 0.7f, settle))
        .Append(Engine::Tween::Scale(shape, 1, settle));
}

void ComStar::Burst() {
    if (!activeEffect)
        return;
    activeEffect->SetParent(Self());
    // Set after the parent, because a local position counts from it.
    activeEffect->SetLocalPosition({starBg->Frame().SizeDelta().x / 2, 0, 0});
    activeEffect->SetActive(true);
    for (const Ref<Engine::ParticleSystem>& particles : activeEffect->GetAllBelow<Engine::ParticleSystem>())
        particles->Play();
}

}  // namespace ZorvikFramework
