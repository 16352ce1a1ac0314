/*
 * Moves a capsule, triggers, stairs and walls through the physics and compares contacts, heights
 * and ray hits with worked positions. Contacts are logged as one string, so that both their number
 * and their order are checked. Objects are moved directly and each move is followed by a step, in
 * which the physics finds out what was passed.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Pressable.h"
#include "Engine/Physics/Walker.h"
#include "Engine/Render/Camera.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

// Writes "+name" when a contact begins and "-name" when it ends, and counts the stays between.
// OnBegin lets a test interfere while the contact is being reported; its empty default makes the
// call valid without a test's handler.
struct ContactLog : Component {
    std::string Text;
    int Stays = 0;
    std::function<void(Object&)> OnBegin = [](Object&) {};

    void OnContactBegin(Collider& other) override {
        Text += "+" + other.Self().Name();
        OnBegin(other.Self());
    }
    void OnContactStay(Collider&) override { ++Stays; }
    void OnContactEnd(Collider& other) override { Text += "-" + other.Self().Name(); }
};

struct PhysicsTest : EngineTest {
    Ref<Object> Runner =
        Spawn("{name: R, Rigidbody: {}, CapsuleCollider: {Center: [0, 0.8, 0], Radius: 0.2, Height: 1.6}}");
    // Has to be declared after Runner, since members are initialised in that order.
    ContactLog& Met = Runner->Add<ContactLog>();

    // The doubled braces come out of fmt::format as single ones. A gate is 1 wide and high but
    // just 0.05 thick, centred at height 1 where the runner's capsule passes.
    static Ref<Object> Gate(std::string_view name, float z) {
        return Spawn(fmt::format(
            "{{name: {}, position: [0, 1, {}], BoxCollider: {{Size: [1, 1, 0.05], IsTrigger: true}}}}", name, z));
    }

    void Move(Object& object, Vec3 velocity, float seconds) {
        for (int frame = 0; frame < std::lround(seconds * Fps); ++frame) {
            object.Translate(velocity / Fps);
            Step();
        }
    }
};

}  // namespace

TEST_F(PhysicsTest, ThinTriggersAreMetOnceAndInOrderAtAnySpeed) {
    Fps = 30;
    // B is made before A, so the order of the contacts can't come from the order of creation.
    ContactLog& second = Gate("B", 2005.45f)->Add<ContactLog>();
    Gate("A", 2005.3f);
    Gate("Beside", 2005)->SetLocalX(0.75f);
    Runner->SetLocalZ(2000);
    Step();
    // At 30 units a second and 30 frames the runner advances one unit a frame. At 2005 it reaches
    // to 2005.2 and at 2006 it begins at 2005.8, so it overlaps neither gate at any frame's end;
    // the way between has to be swept. The gate beside it begins at x = 0.25, past the radius of
    // 0.2.
    Move(*Runner, {0, 0, 30}, 1);

    EXPECT_EQ(Met.Text, "+A+B-A-B");
    EXPECT_EQ(second.Text, "+R-R");
}

TEST_F(PhysicsTest, TriggersRideTheirAncestorsAndALeapTouchesNothing) {
    const Ref<Object> road = Object::Create("Road");
    Gate("A", 5)->SetParent(road);
    Step(2);
    // The gate jumps from 5 to -5, across the runner at 0. A move of ten units in one frame is
    // taken as a leap and isn't swept.
    road->SetLocalZ(-10);
    Step(2);
    EXPECT_EQ(Met.Text, "");

    // 25 * 0.2 = 5 brings the gate from -5 to 0, where it comes to rest on the runner.
    Move(*road, {0, 0, 25}, 0.2f);
    Wait(1);
    EXPECT_EQ(Met.Text, "+A");
    // About 50 stays in a second, fewer than its 60 frames, so they don't follow the frame rate.
    EXPECT_NEAR(Met.Stays, 50, 2);
}

TEST_F(PhysicsTest, AHandlerMayHideDestroyOrShrinkWhatIsBeingReported) {
    const Ref<Object> hidden = Gate("A", 0);
    const Ref<Object> doomed = Gate("B", 0);
    const Ref<Object> shrunk = Gate("C", 0);
    Met.OnBegin = [&](Object& other) {
        other.SetActive(false);
        // The handler runs again for the second contact, when B no longer exists.
        if (doomed)
            doomed->Destroy();
        shrunk->SetLocalScale({0, 1, 1});
    };
    Wait(0.1f);
    // B and C were touched as well but are gone or without width before their turn. A, hidden by
    // its own handler, reports no end.
    EXPECT_EQ(Met.Text, "+A");

    hidden->SetActive(true);
    Wait(0.1f);
    EXPECT_EQ(Met.Text, "+A+A");
}

TEST_F(PhysicsTest, RaysHitTheNearestSolidMeshesIncluded) {
    Spawn("{name: Plane, position: [0, -5, 0], BoxCollider: {Size: [50, 1, 4000]}}");
    Spawn("{name: Road, position: [0, -1, 0], scale: [2, 1, 1], MeshRenderer: {Model: {box: [1, 1, 8]}}, MeshCollider: "
          "{}}");
    Spawn("{name: Ball, position: [5, 0, 0], SphereCollider: {}}");
    Gate("Trigger", 0);

    // The road is 1 wide and scaled by 2, so it reaches to x = 1: the ray at 0.9 hits its top at
    // -0.5 and the one at 1.1 falls on to the plane at -4.5. At x = 0 the ray also passes the
    // trigger and the runner's capsule, and neither may stop it.
    for (const auto& [x, name, y] :
         {std::tuple(0.0f, "Road", -0.5f), {0.9f, "Road", -0.5f}, {1.1f, "Plane", -4.5f}, {5, "Ball", 0.5f}}) {
        const std::optional<RayHit> hit = Physics::Raycast({{x, 3, 0}, -kUp}, 1000);
        ASSERT_TRUE(hit) << x;
        EXPECT_EQ(hit->Struck->Self().Name(), name);
        EXPECT_NEAR(hit->Point.y, y, 0.02f);
    }
    // From height 3 a length of 3 ends at 0, half a unit above the road.
    EXPECT_FALSE(Physics::Raycast({{0, 3, 0}, -kUp}, 3));
}

TEST_F(PhysicsTest, AnUnlockedBodyRunsUpStairsDropsOffAndLands) {
    Fps = 30;
    Spawn(R"(
children:
  - {position: [0, -0.5, 0], BoxCollider: {Size: [5, 1, 100]}}
  - {repeat: 8, position: [0, $(i * 0.3 - 0.2), $(i + 3)], BoxCollider: {Size: [5, 1, 1]}}
)");
    Runner->Require<Rigidbody>().Locked = false;
    Move(*Runner, {0, 0, 10}, 1);
    // Step i has its top at 0.3 * i + 0.3 and its middle at z = i + 3, so at z = 10 the runner
    // stands on the last one, at 2.4.
    EXPECT_NEAR(Runner->Position().y, 2.4f, 1e-3f);

    Move(*Runner, {0, 0, 10}, 0.3f);
    const float height = Runner->Position().y;
    // Past the last edge at z = 10.5 it is still falling, neither held up nor dropped straight to
    // the floor.
    EXPECT_TRUE(height > 1.5f && height < 2.3f) << height;
    Runner->Require<Rigidbody>().Locked = true;
    Wait(1);
    EXPECT_EQ(Runner->Position().y, height);

    Runner->Require<Rigidbody>().Locked = false;
    Wait(1);
    EXPECT_NEAR(Runner->Position().y, 0, 1e-3f);
}

TEST_F(PhysicsTest, AWalkerSlidesAlongWallsUntilTheyGoAndLeavesOneThatAppearsAroundIt) {
    Spawn("{position: [0, -0.5, 0], BoxCollider: {Size: [50, 1, 50]}}");
    const Ref<Object> wall = Spawn("{position: [0, 1, 2], BoxCollider: {Size: [20, 2, 0.1]}}");
    Walker& walker = Spawn("Walker: {}")->Require<Walker>();

    walker.Move({3, 0, 6});
    // The wall's near face is at 1.95 and the walker stops 0.3 before it, while its sideways 3 is
    // kept in full.
    EXPECT_LT(glm::distance(walker.Self().Position(), Vec3(3, 0, 1.65f)), 0.02f);

    wall->SetActive(false);
    walker.Move({0, 0, 2});
    EXPECT_NEAR(walker.Self().Position().z, 3.65f, 0.02f);

    Spawn("{position: [3, 1, 3.65], BoxCollider: {Size: 2}}");
    walker.Move({2, 0, 0});
    // The new box covers x from 2 to 4 and encloses the walker at 3, which must still be able to
    // walk out by its full 2.
    EXPECT_GE(walker.Self().Position().x, 4.99f);
}

TEST_F(PhysicsTest, APressReachesOnlyTheNearestPressable) {
    const Ref<Object> lens = Spawn("{tag: MainCamera, position: [0, 1, -5], Camera: {}}");
    std::string pressed;
    // The lambda copies gate, because the loop variable and its list end with the loop while the
    // listener stays.
    for (const Ref<Object>& gate : {Gate("Far", 4), Gate("Near", 2)})
        gate->Add<Pressable>().OnPress.Add(gate, [&, gate] { pressed += gate->Name(); });

    Input::MovePointer(lens->Require<Camera>().PixelSize() / 2.0f);
    Input::SetPointerDown(true);
    Step(3);
    EXPECT_EQ(pressed, "Near");
}
