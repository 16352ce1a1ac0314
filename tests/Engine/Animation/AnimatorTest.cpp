/*
 * Runs a small animated figure through its states and checks the poses frame by frame. Triggers
 * and flags choose the state, key positions are added to where a part rests, and a fade leads back
 * to rest. A last test covers how an error in the data is reported.
 */
#include "Engine/Animation/Animator.h"

#include "Support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

// Motion and Left refer into Figure, so Figure has to stay declared first.
struct Animators : EngineTest {
    Ref<Object> Figure = Spawn(R"(
Animator:
  Animations:
    states:
      Idle: {}
      Turn: {length: 0.25, keys: {Left: {position: {0: 0, 0.5: [0, 2, 0], 1: [0, 2, 0]}}}}
      Run:
        loop: true
        speed: Pace
        keys:
          Left: {position: [[1, 0, 3], [0, 0, -3]]}
          Right: {mirror: Left, phase: 0.5}
    transitions:
      - {to: Turn, trigger: Turn, fade: 0}
      - {from: Idle, to: Run, when: [Run, not Tired], fade: 0}
      - {from: Turn, to: Idle, after: 1, fade: 0.5}
children: [{name: Left, position: [0, 1, 0]}, {name: Right}]
)");
    Animator& Motion = Figure->Require<Animator>();
    Object& Left = Figure->Require("Left");
};

TEST_F(Animators, AStateShowsItsEndForAFrameNeverOvershootsAndFadesOut) {
    Motion.SetTrigger("Turn");
    bool sawEnd = false;
    // Turn lasts 0.25 seconds, so these frames cover its end and the start of the 0.5 second fade.
    // StateName is Idle by then while the pose is still close to Turn's.
    for (int frame = 0; frame < 18; ++frame) {
        Step();
        sawEnd |= Motion.StateName() == "Turn" && Motion.NormalizedTime() >= 1;
        // Left rests at a height of 1 and the keys add at most 2, so more than 3 would mean the
        // curve swings past its keys.
        ASSERT_LE(Left.LocalPosition().y, 3);
    }
    EXPECT_TRUE(sawEnd);
    EXPECT_EQ(Motion.StateName(), "Idle");
    EXPECT_GT(Left.LocalPosition().y, 2.5f);

    Wait(0.5f);
    EXPECT_EQ(Left.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(Animators, FlagsChooseTheStateAndAMirroredTrackFollowsItsTwin) {
    Motion.SetBool("Run", true);
    Motion.SetBool("Tired", true);
    Step();
    EXPECT_EQ(Motion.StateName(), "Idle");

    Motion.SetBool("Tired", false);
    Motion.SetFloat("Pace", 2);
    // 0.75 seconds at a pace of 2 is one and a half loops. Left is then at its second key, (0, 0,
    // -3) from rest, and Right, half a loop apart, shows the first key with x turned to -1.
    Wait(0.75f);
    EXPECT_LT(glm::distance(Left.LocalPosition(), Vec3(0, 1, -3)), 0.01f);
    EXPECT_LT(glm::distance(Figure->Require("Right").LocalPosition(), Vec3(-1, 0, 3)), 0.01f);
}

TEST_F(Animators, AReusedObjectStartsAfreshAndKeepsWhatCodeSet) {
    Motion.SetBool("Run", true);
    Left.SetLocalScale(4);
    Step(5);
    // Switching off and on resets the state, the Run flag and the animated position. The scale has
    // no track in these states, so the value set by code remains.
    Figure->SetActive(false);
    Figure->SetActive(true);
    Step();

    EXPECT_EQ(Motion.StateName(), "Idle");
    EXPECT_EQ(Left.LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(Left.LocalScale(), Vec3(4));
}

TEST(AnimationSets, AMistakeNamesItsLine) {
    const auto load = [] {
        AnimationSet::FromData(Data::Parse("states: {Idle: {}}\ntransitions:\n  - {to: Runn}", "girl.yaml"));
    };
    // The unknown state "Runn" stands on the third line of the text, and the message must lead
    // there.
    EXPECT_THAT(load, testing::ThrowsMessage<Failure>(testing::HasSubstr("girl.yaml:3")));
}
