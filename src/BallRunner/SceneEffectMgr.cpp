/*
 * Switches on each effect listed in the scene's data when a run starts; nothing here switches them
 * off.
 */
#include "BallRunner/SceneEffectMgr.h"

REGISTER_COMPONENT(SceneEffectMgr);

void SceneEffectMgr::Describe(Engine::Fields<SceneEffectMgr>& fields) {
    fields.Add("EffectStartGame", &SceneEffectMgr::EffectStartGame);
}

void SceneEffectMgr::StartGame() {
    for (const Ref<Object>& effect : EffectStartGame)
        effect->SetActive(true);
}
