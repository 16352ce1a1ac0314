/*
 * Spawns the pickup effect from the pool under the given parent and hands it back two seconds
 * later; other types are ignored.
 */
#include "Run/Effects/EffectManager.h"

#include "Framework/Core/ObjectPoolExtensions.h"

REGISTER_COMPONENT(EffectManager);

void EffectManager::PlayEffect(EffectType type, Ref<Object> parent, Vec3 position) {
    constexpr float kLifetime = 2;
    if (type != EffectType::daji)
        return;

    const Ref<Object> effect =
        ObjectPoolExtensions::Spawn(Engine::LoadTemplate("Effect/daji"), std::move(parent), position);
    ObjectPoolExtensions::RecycleDelay(effect, kLifetime);
}
