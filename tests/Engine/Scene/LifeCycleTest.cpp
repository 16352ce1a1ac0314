/*
 * Checks which hooks a component hears, in what order and in which frame, and what happens to an
 * object's pose when its parents change. A witness component writes each hook it receives to one
 * shared list, and reading the list empties it, so an expectation covers just what happened since
 * the last read. Nothing is updated until a test advances the app itself, which lets it tell
 * immediate effects from those that wait for a frame. The pose tests advance no frames and compare
 * values right after each change.
 */
#include "Support/EngineTest.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_heard;

// The exchange hands over the record and leaves an empty one, so a bare call serves to discard
// what setup produced.
std::vector<std::string> Heard() {
    return std::exchange(g_heard, {});
}

class Witness : public Component {
public:
    std::function<void()> InUpdate;

private:
    void Say(std::string_view hook) { g_heard.push_back(fmt::format("{} {}", Self().Name(), hook)); }

    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnFirstFrame() override { Say("first"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void OnUpdate() override {
        Say("update");
        // The callback runs after the update is recorded, so the entry stands even if the callback
        // throws.
        if (InUpdate)
            InUpdate();
    }
};
REGISTER_COMPONENT(Witness);

class StepCounter : public Component {
public:
    int PhysicsSteps = 0;
    float Elapsed = 0;
    float Longest = 0;

private:
    void OnPhysicsStep() override { ++PhysicsSteps; }
    void OnUpdate() override {
        Elapsed += Time::Delta();
        Longest = std::max(Longest, Time::Delta());
    }
};

class LifeCycle : public EngineTest {
protected:
    LifeCycle() { g_heard.clear(); }  // the last test's witnesses spoke as its app quit
};

TEST_F(LifeCycle, HooksFollowActivity) {
    const Ref<Object> root = Spawn("{name: A, Witness: , children: [{name: B, active: false, Witness: }]}");
    EXPECT_THAT(Heard(), ElementsAre("A create", "A enable"));

    root->Require("B").SetActive(true);
    Step();
    // B was spawned inactive and heard nothing until now. Both first-frame hooks come before
    // either update, in the same step.
    EXPECT_THAT(Heard(), ElementsAre("B create", "B enable", "A first", "B first", "A update", "B update"));

    root->SetActive(false);
    Step();
    root->SetActive(true);
    // The step taken while A is inactive adds no update, and coming back repeats enable but not
    // create. A's switch reaches B although B itself was never touched.
    EXPECT_THAT(Heard(), ElementsAre("A disable", "B disable", "A enable", "B enable"));
}

TEST_F(LifeCycle, DestroyingWaitsForTheFramesEndAndSparesAChildThatWasMovedOut) {
    const Ref<Object> root = Spawn("{name: A, Witness: , children: [{name: B}, {name: C}]}");
    const Ref<Witness> witness = root->Get<Witness>();
    const Ref<Object> rescued = root->Find("B");
    const Ref<Object> lost = root->Find("C");
    // This runs inside the Step below. Destroy only marks the tree: C can still be reached in the
    // same update, and B escapes because it leaves the tree before the frame ends, even though it
    // leaves after the call.
    witness->InUpdate = [&] {
        root->Destroy();
        rescued->SetParent(nullptr);
        EXPECT_TRUE(lost && lost->IsBeingDestroyed());
    };
    Heard();
    Step();

    EXPECT_THAT(Heard(), ElementsAre("A first", "A update", "A disable", "A destroy"));
    // A Ref to a destroyed object turns false by itself, and using it throws instead of reading
    // freed memory.
    EXPECT_FALSE(root || witness || lost);
    EXPECT_THROW(lost->Name(), Failure);
    EXPECT_EQ(Scene::Find("B"), rescued);
    EXPECT_EQ(Object::LiveCount(), 1);
}

TEST_F(LifeCycle, AnExceptionIsAFaultAndTheFrameGoesOn) {
    // A is spawned first, so its update throws before B's turn. B's entry at the end of the record
    // shows that the frame carried on.
    Spawn("{name: A, Witness: }")->Require<Witness>().InUpdate = [] { throw Failure("on purpose"); };
    Spawn("{name: B, Witness: }");
    ExpectedFaults = 1;
    Step();
    EXPECT_EQ(Heard().back(), "B update");
}

TEST_F(LifeCycle, ALongFrameIsCaughtUpInShortSteps) {
    const StepCounter& counter = Object::Create("Counter")->Add<StepCounter>();
    // Half a second is split into several updates, none longer than the limit, which together
    // still add up to 0.5. Physics keeps its own fixed step: 25 steps in 0.5 s makes 0.02 s each.
    App.Step(0.5f);
    EXPECT_NEAR(counter.Elapsed, 0.5f, 1e-5f);
    EXPECT_LE(counter.Longest, Time::kLongestStep + 1e-6f);
    EXPECT_EQ(counter.PhysicsSteps, 25);
}

TEST_F(LifeCycle, NothingRunsWhileFrozenOrInTheBackground) {
    Spawn("{name: A, Witness: }");
    Step();
    Heard();
    // Taken after the first step, so that exact equality at the end shows the clock stood still
    // through both waits. Freezing is lifted before the app goes to the background, so each state
    // is tested by itself.
    const double before = Time::Now();

    Time::SetFrozen(true);
    Wait(1);
    Time::SetFrozen(false);
    App.SetInBackground(true);
    Wait(1);

    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Time::Now(), before);
}

using Pose = EngineTest;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST_F(Pose, ReparentingKeepsTheWorldPoseUnlessToldNotTo) {
    const Ref<Object> parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    const Ref<Object> child = Spawn("{position: [5, 2, 3]}");

    child->SetParent(parent);
    ExpectNear(child->Position(), {5, 2, 3});
    // In world space the child is (4, 0, 0) away from its parent. Undoing the quarter turn gives
    // (0, 0, 4), and dividing by the scale of 2 gives (0, 0, 2).
    ExpectNear(child->LocalPosition(), {0, 0, 2});  // a quarter turn about y takes z to x
    ExpectNear(child->Forward(), kForward);
    ExpectNear(child->WorldScale(), Vec3(1));

    child->SetParent(nullptr, Keep::LocalPose);
    ExpectNear(child->Position(), {0, 0, 2});
}

TEST_F(Pose, WorldScaleFollowsEveryChangeAbove) {
    const Ref<Object> top = Spawn("{scale: 2}");
    const Ref<Object> middle = Spawn("{scale: [1, 3, 1]}");
    const Ref<Object> bottom = Spawn("{scale: 0.5}");
    middle->SetParent(top, Keep::LocalPose);
    bottom->SetParent(middle, Keep::LocalPose);
    // The scales multiply down the chain: 2 * 1 * 0.5 = 1 for x and z, and 2 * 3 * 0.5 = 3 for y.
    ExpectNear(bottom->WorldScale(), {1, 3, 1});

    top->SetLocalScale(Vec3(4));
    ExpectNear(bottom->WorldScale(), {2, 6, 2});
    middle->SetParent(nullptr, Keep::LocalPose);
    ExpectNear(bottom->WorldScale(), {0.5f, 1.5f, 0.5f});
    // Keeping the world pose under a parent scaled by 4 means that the local scale has to shrink
    // to a quarter of the world scale.
    bottom->SetParent(top, Keep::WorldPose);
    ExpectNear(bottom->WorldScale(), {0.5f, 1.5f, 0.5f});
}

TEST_F(Pose, EulerAnglesReadBack) {
    const Ref<Object> object = Object::Create("Seat");
    object->SetLocalEuler({-120, -90, -180});
    // Angles read back between 0 and 360, so -120 becomes 240 and -90 becomes 270.
    ExpectNear(object->LocalEuler(), {240, 270, 180});

    // With x at 90 or 270 the turns about y and z share an axis, so many triples describe one
    // rotation. The expected answer puts the whole turn in y and leaves z at 0.
    for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(315, 270, 180), Vec3(90, 40, 0), Vec3(270, 40, 0)}) {
        object->SetLocalRotation(FromEuler(angles));
        ExpectNear(object->LocalEuler(), angles);
    }
}

TEST_F(Pose, AZeroScaleGivesNoNaN) {
    const Ref<Object> flat = Spawn("{scale: [0, 1, 1]}");
    const Ref<Object> child = Spawn("{position: [1, 2, 3]}");
    child->SetParent(flat);
    // No local x can give a world x of 1 under a zero scale, so x collapses to 0 while y and z are
    // kept. A NaN would fail here too, since it is not less than the tolerance.
    ExpectNear(child->Position(), {0, 2, 3});
}

}  // namespace
