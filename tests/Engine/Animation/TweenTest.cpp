/*
 * Plays tweens in simulated time and checks values midway and at the end, along with which
 * callbacks ran. The callbacks append letters to one string that is not cleared between phases, so
 * later expectations contain the earlier letters. Easing curves and angle damping are tested as
 * plain functions, without the fixture.
 */
#include "Engine/Animation/Tween.h"

#include "Support/EngineTest.h"

using namespace Engine;

struct Tweens : EngineTest {
    Ref<Object> Box = Object::Create("Box");
    std::string Calls;

    float X() const { return Box->LocalPosition().x; }
    std::function<void()> Note(char call) {
        return [this, call] { Calls += call; };
    }
};

TEST(Eases, RunWithoutJumpsFromZeroToOne) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        float before = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float now = Eased(static_cast<Ease>(ease), step / 1000.0f);
            ASSERT_NEAR(now, before, 0.02f) << EnumName(static_cast<Ease>(ease)) << " at " << step;
            before = now;
        }
    }
}

TEST(Eases, ADampedTurnTakesTheShorterArcAndDoesNotOvershoot) {
    float yaw = 350;
    float velocity = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // The short arc from 350 to 20 is +30, so yaw runs on to 380 instead of wrapping; velocity
        // carries over between calls.
        yaw = SmoothDampAngle(yaw, 20, velocity, 0.2f, 1.0f / 60);
        ASSERT_TRUE(yaw > 350 && yaw <= 380.001f) << yaw;
    }
    EXPECT_NEAR(yaw, 380, 0.01f);
}

TEST_F(Tweens, StartFromWhereTheValueIsAfterTheirDelayAndEndExactly) {
    Tween::LocalMoveX(Box, 0.3f, 1).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(Box, Note('c'));
    Wait(0.25f);
    Box->SetLocalPosition({1, 5, 0});
    Box->SetActive(false);

    Wait(0.75f);
    // One second in, the tween is halfway after its delay: 1 + 0.3 / 2, counted from the position
    // set during the delay, though the box is inactive.
    EXPECT_NEAR(X(), 1.15f, 1e-4f);
    Wait(0.5f);
    EXPECT_EQ(Box->LocalPosition(), Vec3(1 + 0.3f, 5, 0));
    EXPECT_EQ(Calls, "c");
}

TEST_F(Tweens, AYoyoComesBackAndOneOfNoDurationArrivesOnTheNextStep) {
    const Tween yoyo = Tween::LocalMoveX(Box, 2, 0.5f).SetEase(Ease::Linear).SetLoops(kForever, Loop::Yoyo);
    Tween::LocalMoveY(Box, 7, 0);
    Step();
    EXPECT_EQ(Box->LocalPosition().y, 7);

    // With the step above, 6045 steps at 60 a second leave 45 in a cycle of 60: 15 into the way
    // back, halfway from 2 to 0.
    Step(44 + 60 * 100);
    EXPECT_NEAR(X(), 1, 0.01f);
    EXPECT_TRUE(yoyo.IsRunning());
}

TEST_F(Tweens, KillingStopsShortCompletingJumpsAndADeadOwnerIsSilent) {
    const auto start = [&] {
        // The app owns the callbacks, so destroying the box leaves their own owner alive.
        return Tween::LocalMoveX(Box, 1, 1).OnComplete(Owner::App(), Note('c')).OnKill(Owner::App(), Note('k'));
    };

    start();
    Wait(0.2f);
    Tween::KillAll(Box);
    Wait(1);
    EXPECT_NEAR(X(), 0.36f, 1e-3f);
    EXPECT_EQ(Calls, "k");

    start().Complete();
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Calls, "kck");

    start();
    Box->Destroy();
    Wait(2);
    EXPECT_EQ(Calls, "kck");
}

TEST_F(Tweens, ATurnTakesTheShortestWay) {
    Box->SetLocalEuler({340, -90, 0});
    Tween::LocalRotate(Box, {20, -90, 0}, 1).SetEase(Ease::Linear);
    Wait(0.75f);
    // From 340 the short way is +40, and three quarters of it reach 370, that is 10.
    EXPECT_NEAR(Box->LocalEuler().x, 10, 0.01f);
}

TEST_F(Tweens, ASequencePlaysInOrderLoopsAndMayBeKilledFromInside) {
    Tween sequence;
    sequence = Sequence(Box)
                   .AppendCallback(Note('a'))
                   .Append(Tween::LocalMoveX(Box, 2, 0.5f))
                   .Join(Tween::LocalMoveY(Box, 1, 0.25f).OnComplete(Box, Note('y')))
                   .AppendInterval(0.5f)
                   .Append(Tween::LocalMoveX(Box, 4, 1).SetEase(Ease::Linear))
                   .AppendCallback([&] { Calls.size() > 3 ? sequence.Kill() : void(); })
                   .AppendCallback(Note('z'))
                   .SetLoops(3);

    Wait(1.5f);
    EXPECT_NEAR(X(), 3, 1e-3f);
    Wait(6);
    // The second round finds five letters at the kill, more than three, so neither z nor a third
    // round follows.
    EXPECT_EQ(Calls, "ayzay");
}

TEST_F(Tweens, ARoutineCanWaitForOne) {
    const auto slide = [](Ref<Object> box) -> Routine {
        co_await Tween::LocalMoveX(box, 1, 0.5f);
        box->SetName("Arrived");
    };
    Launch(Box, slide(Box));
    Wait(0.45f);
    EXPECT_EQ(Box->Name(), "Box");
    Wait(0.1f);
    EXPECT_EQ(Box->Name(), "Arrived");
}

TEST_F(Tweens, APopInThatIsCutShortStillEndsAtItsSize) {
    const Ref<Object> badge = Spawn("{scale: 2, PopIn: {}}");
    Step(2);
    EXPECT_LT(badge->LocalScale().x, 1.5f);
    badge->SetActive(false);
    badge->SetActive(true);
    Wait(1);
    // The second pop must aim for 2, not for the smaller scale at which the first was cut short.
    EXPECT_EQ(badge->LocalScale(), Vec3(2));
}
