/*
 * Moves a runner and checks where the director puts the lens as virtual cameras follow, blend and
 * hold an axis. The camera of highest priority drives the lens, and raising another above it
 * starts a blend.
 */
#include "Engine/Animation/VirtualCamera.h"

#include "Engine/Render/Camera.h"
#include "Support/EngineTest.h"

using namespace Engine;

struct VirtualCameras : EngineTest {
    // Must stay the first member, since Lens and Runner are looked up in it as they are
    // initialized.
    Ref<Object> Set = Spawn(R"(
children:
  - {name: Lens, Camera: {}, CameraDirector: {}}
  - {name: Runner}
  - name: Road
    VirtualCamera: {Priority: 1, Follow: Runner, FollowOffset: [0, 3, -4], Distance: 2, DeadZoneWidth: 0.2, Damping: [0.5, 0, 0]}
  - name: High
    VirtualCamera: {Follow: Runner, FollowOffset: [0, 9, -6], FieldOfView: 40, BlendSeconds: 1}
)");
    Object& Lens = Set->Require("Lens");
    Object& Runner = Set->Require("Runner");
};

TEST_F(VirtualCameras, SmallSidestepsAreIgnoredAndLargeOnesFollowedWithALag) {
    Step();
    Runner.SetPosition({0.3f, 0, 5});
    Step();
    EXPECT_EQ(Lens.Position(), Vec3(0, 3, -1));

    Runner.SetLocalX(2);
    Step();
    EXPECT_LT(Lens.Position().x, 0.5f);
    Wait(1);
    EXPECT_NEAR(Lens.Position().x, 1.61f, 0.01f);
}

TEST_F(VirtualCameras, ABlendKeepsPaceWithTheRunner) {
    Step();
    Set->Require("High").Require<VirtualCamera>().Priority = 2;
    Step();
    for (int frame = 1; frame < 30; ++frame) {
        Runner.Translate({0, 0, 0.2f});
        Step();
    }
    // Thirty steps are half of the one-second blend: y is midway between 3 and 9, and z keeps up
    // although the runner has advanced 5.8.
    EXPECT_LT(glm::distance(Lens.Position() - Runner.Position(), Vec3(0, 6, -6)), 0.01f);
    EXPECT_NEAR(Lens.Require<Camera>().FieldOfView, 50, 0.1f);

    Wait(1);
    EXPECT_EQ(Lens.Position().y, 9);
}

TEST_F(VirtualCameras, StaysWhereItIsPutAlongAnAxisItDoesNotFollow) {
    auto& side =
        Spawn("{position: [0, 0, -7], VirtualCamera: {Priority: 2, FollowOffset: [0, 3, 0], FollowAxes: [1, 1, 0]}}")
            ->Require<VirtualCamera>();
    side.Follow = Runner;
    Step();
    Runner.SetPosition({2, 1, 5});
    Wait(1);
    // x and y follow the runner plus the offset, 1 + 3 = 4, while z keeps the spawned -7.
    EXPECT_EQ(Lens.Position(), Vec3(2, 4, -7));
}
