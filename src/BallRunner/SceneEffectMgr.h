#pragma once

#include "Framework/Core/MonoSingleton.h"

/// The effects of a scene that greet the start of a ball run.
class SceneEffectMgr : public MonoSingleton<SceneEffectMgr> {
public:
    std::vector<Ref<Object>> EffectStartGame;

    static void Describe(Engine::Fields<SceneEffectMgr>& fields);

    void StartGame();
};
