#pragma once

#include "Framework/Framework.h"

#include <concepts>

/// Spawning and recycling through the scene's `ObjectPool`. Poses are local to the parent, or in the world without one.
/// A copy comes back active and at unit scale; its `OnEnable` runs each time, once it is in place.
namespace ZorvikFramework::ObjectPoolExtensions {

Ref<Object> Spawn(Object& original, Ref<Object> parent = nullptr, Vec3 position = {}, Quat rotation = {});
Ref<Object> Spawn(Object& original, Vec3 position, Quat rotation = {});
/// A reused copy keeps its last rotation, a new one its template's.
Ref<Object> SpawnDontSetRotate(Object& original, Ref<Object> parent, Vec3 position);
/// A hair pickup, whose colour and lifetime are set before it wakes.
Ref<Object> SpawnHair(Object& original, Ref<Object> parent, Vec3 position, int hairId, float leftTime);

/// Spawns the component's object, and gives the copy's component.
template <std::derived_from<Engine::Component> T>
Ref<T> Spawn(T& original, Ref<Object> parent = nullptr, Vec3 position = {}, Quat rotation = {}) {
    return Spawn(original.Self(), std::move(parent), position, rotation)->template Require<T>();
}

/// Destroys an object that the pool did not spawn; does nothing for one that is gone or back in the pool.
void Recycle(Ref<Object> copy);
/// The delay stands still while the run is paused. It lapses if the copy is recycled sooner.
void RecycleDelay(Ref<Object> copy, float seconds);

}  // namespace ZorvikFramework::ObjectPoolExtensions
