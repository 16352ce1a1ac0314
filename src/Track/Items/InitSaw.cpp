/*
 * Gives the listed renderers the material at the run's colour index whenever the saw is enabled.
 */
#include "Track/Items/InitSaw.h"

#include "Run/GameManager.h"

REGISTER_COMPONENT(InitSaw);

void InitSaw::Describe(Engine::Fields<InitSaw>& fields) {
    fields.Add("SawColorMats", &InitSaw::SawColorMats).Add("meshRenderers", &InitSaw::meshRenderers);
}

void InitSaw::OnEnable() {
    // `at` throws when the index lies beyond `SawColorMats`.
    for (const Ref<Engine::MeshRenderer>& renderer : meshRenderers)
        renderer->SetMaterial(SawColorMats.at(GameManager::Instance().CurrntGameSawColorIndex));
}
