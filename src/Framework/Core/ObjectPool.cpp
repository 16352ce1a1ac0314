/*
 * Hands out copies of templates and takes them back, so that spawning can reuse objects. A copy is
 * either in its template's queue, inactive under this object, or in the spawned map, which
 * remembers the template it must return to. Take moves it from the first to the second and Recycle
 * moves it back. Take leaves the copy inactive, so the caller has to activate it.
 */
#include "Framework/Core/ObjectPool.h"

#include "Engine/Scene/Scene.h"

namespace ZorvikFramework {

namespace {

constexpr int kSpawnsBetweenSweeps = 256;

Ref<ObjectPool> current;

}  // namespace

REGISTER_COMPONENT(ObjectPool);

void ObjectPool::StartupPool::Describe(Engine::Fields<StartupPool>& fields) {
    fields.Add("size", &StartupPool::size).Add("prefab", &StartupPool::prefab);
}

void ObjectPool::Describe(Engine::Fields<ObjectPool>& fields) {
    fields.Add("startupPoolMode", &ObjectPool::startupPoolMode).Add("startupPools", &ObjectPool::startupPools);
}

ObjectPool& ObjectPool::Instance() {
    if (!current)
        current = Engine::Scene::FindFirst<ObjectPool>();
    // The new component's OnCreate sets current, which the return below relies on.
    if (!current)
        Object::Create("ObjectPool")->Add<ObjectPool>();
    return *current;
}

void ObjectPool::OnCreate() {
    current = this;
    if (startupPoolMode == StartupPoolMode::OnCreate)
        CreateStartupPools();
}

void ObjectPool::OnFirstFrame() {
    if (startupPoolMode == StartupPoolMode::OnFirstFrame)
        CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    for (const StartupPool& pool : startupPools)
        CreatePool(*pool.prefab, pool.size);
}

void ObjectPool::CreatePool(Object& original, int initialSize) {
    // An existing queue, even an empty one, makes isNew false, so nothing is added to it.
    const auto [pool, isNew] = m_pooled.try_emplace(original.Id());
    while (isNew && std::ssize(pool->second) < initialSize)
        pool->second.push_back(MakeInactiveCopy(original));
}

Ref<Object> ObjectPool::MakeInactiveCopy(Object& original) {
    const bool wasActive = original.IsActive();
    // The template is switched off while it is cloned, so that the copy starts inactive and does
    // not wake before it has its place; its own state is put back afterwards.
    original.SetActive(false);
    const Ref<Object> copy = Engine::Instantiate(original, Self());
    original.SetActive(wasActive);
    return copy;
}

Ref<Object> ObjectPool::Take(Object& original, Ref<Object> parent, Vec3 position, std::optional<Quat> rotation) {
    std::deque<Ref<Object>>& pool = m_pooled[original.Id()];
    Ref<Object> copy;
    // Entries whose object has been destroyed are dropped on the way. The pop also runs after a
    // usable copy is found, so that copy leaves the queue.
    for (; !pool.empty() && !copy; pool.pop_front()) {
        if (pool.front() && !pool.front()->IsBeingDestroyed())
            copy = pool.front();
    }
    if (!copy)
        copy = MakeInactiveCopy(original);

    copy->SetParent(std::move(parent), Engine::Keep::LocalPose);
    copy->SetLocalPosition(position);
    if (rotation)
        copy->SetLocalRotation(*rotation);
    copy->SetLocalScale(1);

    // Serials start at 1, which leaves 0 free to mean not spawned.
    m_spawned[copy->Id()] = {copy, original.Id(), ++m_lastSerial};
    // Copies destroyed without Recycle leave dead entries behind; a sweep at every 256th spawn
    // keeps them from piling up.
    if (m_lastSerial % kSpawnsBetweenSweeps == 0)
        ForgetDestroyedCopies();
    return copy;
}

void ObjectPool::ForgetDestroyedCopies() {
    std::erase_if(m_spawned, [](const auto& entry) { return !entry.second.Copy; });
}

void ObjectPool::Recycle(Object& copy) {
    // Taking the entry out first decides the outcome: a spawned copy goes back to its queue, an
    // unspawned object already under the pool is left alone, which makes a second Recycle
    // harmless, and an unspawned object elsewhere is destroyed.
    const auto spawned = m_spawned.extract(copy.Id());
    if (copy.Parent().Get() == &Self() && !spawned)
        return;
    copy.SetActive(false);
    copy.SetParent(Self(), Engine::Keep::LocalPose);
    if (spawned)
        m_pooled[spawned.mapped().OriginalId].emplace_back(copy);
    else
        copy.Destroy();
}

void ObjectPool::RecycleAll(const Object& original) {
    for (const Ref<Object>& copy : GetSpawned(original))
        Recycle(*copy);
}

void ObjectPool::RecycleAll() {
    // The sweep must come first, because the loop dereferences each Copy. The loop walks a copy of
    // the map, since Recycle removes entries from it.
    ForgetDestroyedCopies();
    for (const auto& entry : std::map(m_spawned))
        Recycle(*entry.second.Copy);
}

void ObjectPool::ClearHairPool(const Object& original) {
    // Just the queue goes: the inactive objects stay under the pool, and copies still spawned will
    // start a new queue when they return.
    m_pooled.erase(original.Id());
}

bool ObjectPool::IsSpawned(const Object& copy) const {
    return m_spawned.contains(copy.Id());
}

std::uint64_t ObjectPool::SpawnSerial(const Object& copy) const {
    return IsSpawned(copy) ? m_spawned.at(copy.Id()).Serial : 0;
}

std::vector<Ref<Object>> ObjectPool::GetPooled(const Object& original) const {
    const auto pool = m_pooled.find(original.Id());
    if (pool == m_pooled.end())
        return {};
    return {pool->second.begin(), pool->second.end()};
}

std::vector<Ref<Object>> ObjectPool::GetSpawned(const Object& original) const {
    std::vector<Ref<Object>> copies;
    for (const auto& [id, spawned] : m_spawned) {
        if (spawned.OriginalId == original.Id() && spawned.Copy)
            copies.push_back(spawned.Copy);
    }
    return copies;
}

int ObjectPool::CountPooled(const Object& original) const {
    return static_cast<int>(GetPooled(original).size());
}

int ObjectPool::CountSpawned(const Object& original) const {
    return static_cast<int>(GetSpawned(original).size());
}

int ObjectPool::CountAllPooled() const {
    std::size_t count = 0;
    for (const auto& entry : m_pooled)
        count += entry.second.size();
    return static_cast<int>(count);
}

}  // namespace ZorvikFramework
