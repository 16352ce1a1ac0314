/*
 * Tests two pools: one that reuses copies of any template, and one that hands out copies of a
 * single effect. Copies go back to the first by Recycle, at once or after a delay, and to the
 * second simply by being deactivated. Comparing references shows whether a copy was reused or made
 * anew.
 */
#include "Framework/Core/ObjectPool.h"
#include "Framework/Core/HandlePollObject.h"
#include "Framework/Core/ObjectPoolExtensions.h"
#include "Support/EngineTest.h"

namespace {

namespace Pooling = ObjectPoolExtensions;

class Pool : public EngineTest {
protected:
    Object& Original = Engine::ParseTemplate("name: Gem\nscale: 3");
};

TEST_F(Pool, ReusesARecycledCopyInItsNewPlace) {
    const Ref<Object> first = Pooling::Spawn(Original, Vec3(1, 2, 3), Engine::FromEuler({0, 90, 0}));
    first->SetLocalScale(0);
    Pooling::Recycle(first);
    // A second recycle must not store the copy twice. Otherwise the last spawn of this test would
    // hand it out while it is still in use.
    Pooling::Recycle(first);
    Step();
    EXPECT_FALSE(first->IsActive());

    const Ref<Object> parent = Object::Create("Parent");
    EXPECT_EQ(Pooling::SpawnDontSetRotate(Original, parent, {0, 0, 7}), first);
    EXPECT_TRUE(first->IsActiveInScene());
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_EQ(first->LocalPosition(), Vec3(0, 0, 7));
    // Spawning sets the scale to 1, neither the 0 left by the last user nor the template's 3. The
    // rotation is kept, as this call does not set one.
    EXPECT_EQ(first->LocalScale(), Vec3(1));
    EXPECT_NEAR(first->LocalEuler().y, 90, 0.01);
    EXPECT_NE(Pooling::Spawn(Original), first);
}

TEST_F(Pool, SkipsDestroyedCopiesAndDestroysStrangers) {
    const Ref<Object> doomed = Pooling::Spawn(Original);
    const Ref<Object> stranger = Object::Create("Stranger");
    Pooling::Recycle(doomed);
    Pooling::Recycle(stranger);
    doomed->Destroy();

    // The pool still lists the destroyed copy and has to pass over it.
    const Ref<Object> fresh = Pooling::Spawn(Original);
    Step();
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(stranger);
    EXPECT_EQ(ObjectPool::Instance().CountSpawned(Original), 1);
}

TEST_F(Pool, ADelayedRecycleSparesACopyThatWasSpawnedAgain) {
    const Ref<Object> reused = Pooling::Spawn(Original);
    const Ref<Object> forgotten = Pooling::Spawn(Original);
    Pooling::RecycleDelay(reused, 1);
    Pooling::RecycleDelay(forgotten, 1);
    Pooling::Recycle(reused);
    // The old delay is still running for this copy, and must not end its new use.
    ASSERT_EQ(Pooling::Spawn(Original), reused);
    Wait(1.1f);

    EXPECT_TRUE(reused->IsActive());
    EXPECT_FALSE(forgotten->IsActive());
}

TEST_F(Pool, TheEffectPoolGrowsOnlyWhenEveryCopyIsBusy) {
    const Ref<Object> pool = Spawn("HandlePollObject: {diamondFX: Item/HairEffect, numberSpawned: 1}");
    Step();
    const Ref<Object> first = HandlePollObject::Instance->GetAvailableObj(true);
    EXPECT_EQ(pool->ChildCount(), 1);
    // An active copy counts as busy, so a second request makes the pool grow.
    EXPECT_NE(HandlePollObject::Instance->GetAvailableObj(true), first);

    first->SetActive(false);
    EXPECT_EQ(HandlePollObject::Instance->GetAvailableObj(true), first);
}

}  // namespace
