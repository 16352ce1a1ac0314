/*
 * Applies one colour theme to everything that a scene part lists: shared materials, textures,
 * materials of its own, particles and trails. The part registers with the manager on its first
 * frame and leaves it on destruction. SetColor looks the theme's colour up in the gradient and
 * hands it from step to step, so an alpha set while recolouring the materials carries on into the
 * later steps. Gradual changes run on as routines after SetColor has returned.
 */
#include "BallRunner/Themes/ModifyColor.h"

#include "BallRunner/ModifyColorManager.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Texture.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(ModifyColor);

namespace {

constexpr float kRangeStep = 0.018f;  // a frame
constexpr int kBlendFrames = 10;

// True only if the index lies inside every list, so parallel lists of unequal length are walked to
// the end of the shortest.
template <class... Lists>
bool AllReach(std::size_t index, const Lists&... lists) {
    return ((index < lists.size()) && ...);
}

// Raises the blend value from 0.1 to 1 over ten frames. The cached texture is replaced only
// afterwards, because until then it is the one being blended from. Both parameters are taken by
// value, as the routine outlives the loop that starts it.
Engine::Routine BlendTo(Engine::MaterialPtr material, std::shared_ptr<Engine::Texture> texture) {
    for (int frame = 1; frame <= kBlendFrames; ++frame) {
        material->SetFloat("_ChangeValue", static_cast<float>(frame) / kBlendFrames);
        co_await Engine::NextFrame();
    }
    material->SetTexture("_CacheTex", texture);
}

void Recolour(Engine::ParticleSystem& particles, Color color) {
    particles.StartColor = color;
    std::optional<Engine::Gradient>& fade = particles.ColorOverLifetime;
    // A fade whose alpha keys are all 0 is left alone. Any other is replaced by one that rises to
    // 0.96 at 0.145 of the lifetime and is back at 0 by its end.
    if (fade && std::ranges::any_of(fade->AlphaKeys, [](const auto& key) { return key.Value > 0; }))
        fade = {.ColorKeys = {{color, 0}, {color, 1}}, .AlphaKeys = {{0, 0}, {0.96f, 0.145f}, {0, 1}}};
}

}  // namespace

void ModifyColor::Describe(Engine::Fields<ModifyColor>& fields) {
    fields.Add("IsForPlayer", &ModifyColor::IsForPlayer)
        .Add("IsForFog", &ModifyColor::IsForFog)
        .Add("IsForSoundPoint2", &ModifyColor::IsForSoundPoint2)
        .Add("IsForObsBlock2", &ModifyColor::IsForObsBlock2)
        .Add("IsForObsBlock3", &ModifyColor::IsForObsBlock3)
        .Add("gradient", &ModifyColor::gradient)
        .Add("materials", &ModifyColor::materials)
        .Add("rendererColoPropertyName", &ModifyColor::rendererColoPropertyName)
        .Add("alphas", &ModifyColor::alphas)
        .Add("useAlphas", &ModifyColor::useAlphas)
        .Add("graduleColor", &ModifyColor::graduleColor)
        .Add("graduleDuration", &ModifyColor::graduleDuration)
        .Add("graduleRangeName", &ModifyColor::graduleRangeName)
        .Add("rendererColoPropertyOriName", &ModifyColor::rendererColoPropertyOriName)
        .Add("textures", &ModifyColor::textures)
        .Add("ChangeTexLerp", &ModifyColor::ChangeTexLerp)
        .Add("notShareMaterials", &ModifyColor::notShareMaterials)
        .Add("notShareMaterialsPropertyName", &ModifyColor::notShareMaterialsPropertyName)
        .Add("particleSystems", &ModifyColor::particleSystems)
        .Add("trailRenderers", &ModifyColor::trailRenderers);
}

void ModifyColor::OnFirstFrame() {
    // This is tried once: without a manager on the first frame, the part stays unregistered.
    if (ModifyColorManager::Instance)
        ModifyColorManager::Instance->Register(*this);
}

void ModifyColor::OnDestroy() {
    if (ModifyColorManager::Instance)
        ModifyColorManager::Instance->Unregister(*this);
}

void ModifyColor::SetColor(int index) {
    if (!HasTheme(index))
        return;
    Color color = ColorOf(index);
    RecolourMaterials(color);
    SwapTextures(index);
    for (std::size_t i = 0; AllReach(i, notShareMaterials, notShareMaterialsPropertyName); ++i)
        notShareMaterials[i]->OwnMaterial()->SetColor(notShareMaterialsPropertyName[i], color);
    for (const Ref<Engine::ParticleSystem>& particles : particleSystems)
        Recolour(*particles, color);
    for (const Ref<Engine::LineRenderer>& trail : trailRenderers) {
        trail->StartColor = color;
        trail->EndColor = color.WithAlpha(0);
    }
}

void ModifyColor::RecolourMaterials(Color& color) {
    for (std::size_t i = 0; AllReach(i, materials, rendererColoPropertyName, alphas, useAlphas); ++i) {
        if (useAlphas[i])
            color.a = alphas[i] / kOpaque;
        // The four gradual lists may be shorter than the material lists, so their length is tested
        // before graduleColor is indexed.
        if (AllReach(i, graduleColor, graduleDuration, graduleRangeName, rendererColoPropertyOriName) &&
            graduleColor[i])
            StartRoutine(GraduleColor(i, color));
        materials[i]->SetColor(rendererColoPropertyName[i], color);
    }
}

// A theme may have a colour but no texture; the materials then keep the one they have.
void ModifyColor::SwapTextures(std::size_t index) {
    if (index >= textures.size())
        return;
    for (const Engine::MaterialPtr& material : materials) {
        material->SetTexture("_MainTex", textures[index]);
        if (ChangeTexLerp)
            StartRoutine(BlendTo(material, textures[index]));
    }
}

// The range grows by 0.018 a frame, so it takes 56 steps to reach 1, while the duration only
// limits how long the loop runs. If that ends sooner, the line after the loop jumps to 1. The
// second colour waits until then. The gradual lists must not shrink meanwhile, since they are
// indexed again after each wait.
Engine::Routine ModifyColor::GraduleColor(std::size_t index, Color color) {
    const Engine::MaterialPtr material = materials[index];
    float range = 0;
    for (float elapsed = 0; elapsed < graduleDuration[index]; elapsed += Engine::Time::Delta()) {
        material->SetFloat(graduleRangeName[index], std::min(range, 1.0f));
        range += kRangeStep;
        co_await Engine::NextFrame();
    }
    material->SetFloat(graduleRangeName[index], 1);
    material->SetColor(rendererColoPropertyOriName[index], color);
}

}  // namespace ZorvikFramework
