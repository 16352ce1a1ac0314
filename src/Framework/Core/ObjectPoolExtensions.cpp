/*
 * Adds waking to the pool's Take, and guards recycling against null and stale requests. Take has
 * already set parent and pose when Wake activates the copy, so its components wake in the right
 * place.
 */
#include "Framework/Core/ObjectPoolExtensions.h"

#include "Framework/Core/ObjectPool.h"
#include "Framework/Core/Timer.h"
#include "Run/Hair/HairData.h"

namespace ZorvikFramework::ObjectPoolExtensions {

namespace {

Ref<Object> Wake(Ref<Object> copy) {
    copy->SetActive(true);
    return copy;
}

}  // namespace

Ref<Object> Spawn(Object& original, Ref<Object> parent, Vec3 position, Quat rotation) {
    return Wake(ObjectPool::Instance().Take(original, std::move(parent), position, rotation));
}

Ref<Object> Spawn(Object& original, Vec3 position, Quat rotation) {
    return Spawn(original, nullptr, position, rotation);
}

Ref<Object> SpawnDontSetRotate(Object& original, Ref<Object> parent, Vec3 position) {
    return Wake(ObjectPool::Instance().Take(original, std::move(parent), position, std::nullopt));
}

Ref<Object> SpawnHair(Object& original, Ref<Object> parent, Vec3 position, int hairId, float leftTime) {
    const Ref<Object> copy = ObjectPool::Instance().Take(original, std::move(parent), position, Quat());
    HairData& hair = copy->Require<HairData>();
    // These must be written before Wake, since a reused copy still holds the values of its last
    // spawning.
    hair.HairColorId = hairId;
    hair.timeLeft = leftTime;
    return Wake(copy);
}

void Recycle(Ref<Object> copy) {
    if (copy)
        ObjectPool::Instance().Recycle(*copy);
}

void RecycleDelay(Ref<Object> copy, float seconds) {
    if (!copy)
        return;
    // The serial ties the delay to this spawning. If the copy has serial 7, is recycled early and
    // spawned again as 8, the callback sees 8 and leaves it alone; while it lies in the pool it
    // reads 0. An object from outside the pool has 0 both times, so it is destroyed.
    const std::uint64_t spawning = ObjectPool::Instance().SpawnSerial(*copy);
    Timer::After(copy, seconds, [copy, spawning] {
        if (ObjectPool::Instance().SpawnSerial(*copy) == spawning)
            Recycle(copy);
    });
}

}  // namespace ZorvikFramework::ObjectPoolExtensions
