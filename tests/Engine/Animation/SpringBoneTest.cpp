/*
 * Runs a hundred-bone hair chain behind a moving runner and checks where its bones end up. Each
 * test spawns the same runner, moves it in whole steps and reads bones by number, Bone0 being the
 * root.
 */
#include "Engine/Animation/SpringBone.h"

#include "Support/EngineTest.h"

using namespace Engine;

struct SpringBones : EngineTest {
    static Ref<Object> SpawnRunner() {
        // The yaw of 90 points the chain's local x along -z, behind a runner heading for +z; it is
        // 100 * 0.06 = 6 long.
        return Spawn(R"(
children:
  - {name: Ground, SpringPlane: {}}
  - name: Bone0
    position: [0, 1.4, 0]
    rotation: [0, 90, 0]
    SpringBone: {Colliders: [Ground]}
    children: [{chain: 100, name: Bone$(i + 1), position: [0.06, 0, 0]}]
)");
    }

    void Move(Object& runner, Vec3 velocity, float seconds) {
        // Rounded, as the product may fall just beside a whole number: 0.2 s is 9 steps at 45 and
        // 16 at 80.
        for (int frame = 0; frame < std::lround(seconds * Fps); ++frame) {
            runner.Translate(velocity / Fps);
            Step();
        }
    }

    static Vec3 BoneAt(Object& runner, int number) {
        return runner.FindBelow(fmt::format("Bone{}", number))->Position();
    }
};

TEST_F(SpringBones, LongHairLiesOnTheRoadAndSwingsAlikeAtAnyFrameRate) {
    std::vector<Vec3> middles;
    for (const float fps : {45, 80}) {  // the longest and a short step
        Fps = fps;
        const Ref<Object> runner = SpawnRunner();
        Step();
        Move(*runner, {0, 0, 10}, 3);
        EXPECT_LT(glm::distance(BoneAt(*runner, 100), Vec3(0, 0.05f, 24.3f)), 0.25f);
        EXPECT_NEAR(BoneAt(*runner, 70).y, 0.05f, 0.02f);

        Move(*runner, {10, 0, 10}, 0.2f);
        middles.push_back(BoneAt(*runner, 30));
        EXPECT_LT(BoneAt(*runner, 100).x, 0.5f) << "the tip is still in the old lane";
        Move(*runner, {0, 0, 10}, 2);
        EXPECT_NEAR(BoneAt(*runner, 100).x, 2, 0.05f);
    }
    EXPECT_LT(glm::distance(middles[0], middles[1]), 0.03f);
}

TEST_F(SpringBones, HairComesToRestAndStaysOnTheGroundBelowAClimb) {
    const Ref<Object> runner = SpawnRunner();
    Move(*runner, {0, 0, 10}, 2);
    Move(*runner, {0, 3, 10}, 0.3f);
    EXPECT_LT(BoneAt(*runner, 100).y, 0.1f);

    Wait(4);
    EXPECT_GT(runner->Position().z - BoneAt(*runner, 100).z, 4) << "it does not slide into a heap";
    // Bone15 hangs free, at most 0.9 from a root 2.3 high, so leftover swing would show in it.
    const Vec3 resting = BoneAt(*runner, 15);
    Step();
    EXPECT_LT(glm::distance(resting, BoneAt(*runner, 15)), 0.002f);
}

TEST_F(SpringBones, TheChainEndsAtACutBoneAndFollowsALeapAtOnce) {
    const Ref<Object> runner = SpawnRunner();
    Step();
    // A zero x scale folds the bones past Bone10 onto it, leaving 10 * 0.06 = 0.6 of chain;
    // directions between them have no length, hence the finite check.
    runner->FindBelow("Bone10")->SetLocalScale({0, 1, 1});
    runner->SetPosition({0, 0, 500});
    Step();

    EXPECT_NEAR(runner->GetBelow<SpringBone>()->Length(), 0.6f, 1e-4f);
    EXPECT_LT(glm::distance(BoneAt(*runner, 10), Vec3(0, 0.8f, 500)), 0.1f);
    EXPECT_TRUE(std::isfinite(BoneAt(*runner, 100).y));
}
