/*
 * Tints the beam of each child lamp in the first frame: red, green and blue are drawn separately
 * by chance, while alpha stays at 0.2.
 */
#include "Track/Props/FinishLightMgr.h"

#include "Engine/Core/Random.h"
#include "Engine/Render/MeshRenderer.h"

REGISTER_COMPONENT(FinishLightMgr);

void FinishLightMgr::OnFirstFrame() {
    using Engine::Random::Value;
    constexpr int kBeamSlot = 1;
    constexpr float kBeamAlpha = 0.2f;
    for (const Ref<Object>& lamp : Self().Children()) {
        const Engine::MaterialPtr& beam = lamp->Require("light").Require<Engine::MeshRenderer>().OwnMaterial(kBeamSlot);
        beam->SetColor("_TintColor", {Value(), Value(), Value(), kBeamAlpha});
    }
}
