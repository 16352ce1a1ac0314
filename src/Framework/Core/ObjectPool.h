#pragma once

#include "Framework/Framework.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace ZorvikFramework {

/// Keeps inactive copies of templates for reuse, and goes with its scene. The game calls `ObjectPoolExtensions`.
class ObjectPool : public Engine::Component {
public:
    enum class StartupPoolMode { OnCreate, OnFirstFrame, CallManually };

    struct StartupPool {
        int size = 0;
        Engine::Template prefab;

        static void Describe(Engine::Fields<StartupPool>& fields);
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::OnCreate;
    std::vector<StartupPool> startupPools;

    static void Describe(Engine::Fields<ObjectPool>& fields);
    static ObjectPool& Instance();

    void CreateStartupPools();
    /// Does nothing for a template that has a pool already.
    void CreatePool(Object& original, int initialSize = 0);

    /// A copy at unit scale under `parent`, still inactive. Without a rotation it keeps the one it had.
    Ref<Object> Take(Object& original, Ref<Object> parent, Vec3 position, std::optional<Quat> rotation);
    /// Destroys an object that did not come from the pool.
    void Recycle(Object& copy);
    void RecycleAll(const Object& original);
    void RecycleAll();
    /// Forgets the template's inactive copies, so that none of them is reused.
    void ClearHairPool(const Object& original);

    bool IsSpawned(const Object& copy) const;
    /// Tells one spawning of a copy from the next; 0 for an object that is not spawned.
    std::uint64_t SpawnSerial(const Object& copy) const;
    std::vector<Ref<Object>> GetPooled(const Object& original) const;
    std::vector<Ref<Object>> GetSpawned(const Object& original) const;
    int CountPooled(const Object& original) const;
    int CountSpawned(const Object& original) const;
    int CountAllPooled() const;

private:
    struct Spawned {
        Ref<Object> Copy;
        std::uint64_t OriginalId;
        std::uint64_t Serial;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    Ref<Object> MakeInactiveCopy(Object& original);
    void ForgetDestroyedCopies();

    std::map<std::uint64_t, std::deque<Ref<Object>>> m_pooled;  // by the template's id, oldest first
    std::map<std::uint64_t, Spawned> m_spawned;                 // by the copy's id
    std::uint64_t m_lastSerial = 0;
};

}  // namespace ZorvikFramework
