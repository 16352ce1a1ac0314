/*
 * Steers the runner with drags and taps past holes, swings, surf roads, sky lines and finishes,
 * and checks her state and the position of her feet. A track places its elements by song time in
 * ms, and RunTo reads her before, on or after them. A drag sets her place across the road, and the
 * score she brings to the finish decides where she ends.
 */
#include "Data/DataManager.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Run/Hair/Character.h"
#include "Run/RunTest.h"

#include <set>

namespace {

using enum EItemType;
using PlayerControllerTest = RunTest;

TEST_F(PlayerControllerTest, ADragMovesHerBySevenLanesAScreenAndNeverOffTheRoad) {
    Game& game = Start(TestTrack(9000));

    // 0.2 of the screen times 7 is 1.4. The next drag would lead to 1.4 - 5.6 = -4.2 and is
    // stopped at the edge, -2.
    game.Drag({0.3f, 0.6f}, {0.5f, 0.6f});
    EXPECT_NEAR(Feet().x, 1.4f, 0.01f);

    game.Drag({0.9f, 0.6f}, {0.1f, 0.6f});  // a new press does not count the way from the last release
    EXPECT_EQ(Feet().x, -2);
}

TEST_F(PlayerControllerTest, SheIsWhollyInViewOnTheOuterLaneOfTheNarrowestScreen) {
    Game& game = Start(TestTrack(9000), {.Size = "360x840"}).Wait(1);

    game.Drag({0.1f, 0.6f}, {0.9f, 0.6f}, 2);

    // The point lies 0.3 to her right and 1.4 up, and has to fall left of pixel 360, the width of
    // the screen.
    EXPECT_LT(Engine::Camera::Main()->WorldToScreen(Feet() + Vec3(0.3f, 1.4f, 0)).x, 360);
}

TEST_F(PlayerControllerTest, AHoleStopsTheRunAndBringsTheReviveOffer) {
    Game& game = Start(TestTrack(9000).Holes(3000, 2, 2));

    RunTo(3200);
    EXPECT_EQ(Runner().PlayerState(), EPlayerState::Fall);
    EXPECT_TRUE(game.State()["music"].IsNull());

    game.Until("ReviveWnd", 1.3f);
    EXPECT_LT(Feet().y, -4);
}

TEST_F(PlayerControllerTest, SheFallsWhereThePlatformIsNot) {
    Game& game = Start(TestTrack(12000).Platform(3000, 9000));

    // 0.4 * 7 is more than 2, so she runs along the left edge, beside the platform.
    game.Drag({0.5f, 0.6f}, {0.1f, 0.6f});
    RunTo(9000);

    EXPECT_EQ(Runner().PlayerState(), EPlayerState::Fall);
}

TEST_F(PlayerControllerTest, OnASwingADragTiltsHerAndTheRoadTakesHerBack) {
    Game& game = Start(TestTrack(9000).Swing(2000, 5000));
    RunTo(2500);

    game.Drag({0.05f, 0.6f}, {0.95f, 0.6f});
    EXPECT_EQ(Runner().PlayerState(), EPlayerState::Swing);
    // At a radius of 4.2, a tilt of 45 degrees gives x = 2.97, further out than the road's limit
    // of 2.
    EXPECT_NEAR(Feet().x, 4.2f * std::sin(glm::radians(45.0f)), 0.01f);

    RunTo(6000);
    EXPECT_EQ(Runner().PlayerState(), EPlayerState::Run);
    EXPECT_NEAR(glm::length(Vec2(Feet())), 0, 0.01f);
}

TEST_F(PlayerControllerTest, HerLongHairStaysBelowHerHeadAsSheLeavesASwing) {
    Game& game = Start(TestTrack(9000).Swing(2000, 5000));
    Runner().CharacterSc->ExecuteAddHair(100);
    const Ref<Object> tip = Runner().Self().FindBelow("Bone100");
    RunTo(4900);

    // Looks at 60 frames in a row from just before the swing's end at 5000, since a tip that
    // flicks up for one frame would escape a single check.
    for (int frame = 0; frame < 60; ++frame) {
        game.Wait(1 / 60.0f);
        ASSERT_LT(tip->Position().y, Runner().GetHeadPoint().Position().y) << "frame " << frame;
    }
}

TEST_F(PlayerControllerTest, GoingToTheBackgroundStopsTheSurfRide) {
    Game& game = Start(TestTrack(16000).Put(2000, SurfRoad));
    RunTo(4000);
    ASSERT_EQ(Runner().PlayerState(), EPlayerState::Surfing);

    game.Do("background");
    game.Do("foreground");
    const Vec3 paused = Feet();
    game.Wait(3);
    EXPECT_EQ(Feet(), paused);

    game.Tap("PauseWnd/StartBtn");
    RunTo(10000);
    EXPECT_EQ(Runner().PlayerState(), EPlayerState::Run);
    EXPECT_NEAR(Feet().y, 0, 0.01f);
}

TEST_F(PlayerControllerTest, APauseInMidJumpDoesNotCostHerTheSkyLine) {
    Game& game = Start(TestTrack(9000).Put(2000, Fan).SkyLine(3000, 5000, "00100"));
    RunTo(2100);

    // The fan has thrown her up 100 ms earlier; 3 seconds of pause must not use up the jump that
    // carries her to the sky line.
    game.Tap("IngameWnd/PauseBtn").Wait(3).Tap("PauseWnd/StartBtn");
    RunTo(4000);
    EXPECT_NEAR(Feet().y, 3.5f, 0.05f);

    RunTo(7000);
    EXPECT_NEAR(Feet().y, 0, 0.05f);
}

TEST_F(PlayerControllerTest, TheDevelopersAutoRunHeadsForEachRowsHair) {
    Start(TestTrack(9000).Hair(2000, 2000, 0).Hair(3000, 3000, 4));
    DataManager::ThisLaunch->isAutoRun = true;

    RunTo(4000);

    // Lane 4 is x = 2; with no drag in this test, the auto run has to bring her there.
    EXPECT_EQ(Feet().x, 2);
    EXPECT_GE(Manager().Score(), 5);
}

struct Climb {
    int Pickups;  // in the song, each worth 5
    int Score;
    int Multiple;
};

class FinishClimb : public RunTest, public testing::WithParamInterface<Climb> {};

TEST_P(FinishClimb, TheScoreDecidesTheStepSheEndsOn) {
    // Pickups come every 250 ms, so 20 of them end at 6750. With 0 the end lies before the start
    // and the song has none; a score of 0 then still gives a multiple of 1.
    Game& game = Start(TestTrack(8000).Hair(2000, 1750 + 250 * GetParam().Pickups, 0));
    Manager().SetScore(GetParam().Score);

    for (int glance = 0; glance < 200 && Runner().PlayerState() != EPlayerState::Success; ++glance)
        game.Wait(0.1f);

    EXPECT_EQ(Manager().multiple, GetParam().Multiple);
    // Looks down from 1 above her feet to find the tread, so she must stand on it and not in it.
    const auto tread = Engine::Physics::Raycast({Feet() + Engine::kUp, -Engine::kUp}, 5);
    ASSERT_TRUE(tread);
    EXPECT_NEAR(tread->Point.y, Feet().y, 0.02f);
    EXPECT_NEAR(game.Do("until SettlementWnd")["seconds"].AsDouble(), 4.05, 0.1);
}

INSTANTIATE_TEST_SUITE_P(, FinishClimb,
                         testing::Values(Climb{0, 0, 1}, Climb{20, 5, 1}, Climb{20, 40, 7}, Climb{20, 67, 12}));

TEST_F(PlayerControllerTest, TheSpiralFinishTakesHerUpToHerScoresLevel) {
    Game& game = Start(TestTrack(3000));
    game.Do("finish Item/Road_Finish_Spiral");
    Manager().SetScore(400);  // level 17

    game.Wait(9.5f);

    EXPECT_EQ(Runner().PlayerState(), EPlayerState::LieDown);
    EXPECT_NEAR(Feet().y, 17.85f * 0.2384615f, 0.05f);
    EXPECT_EQ(Manager().multiple, 25);
    game.Until("SettlementWnd", 3);
}

TEST_F(PlayerControllerTest, TheBotPlaysEveryElementToTheResults) {
    Game& game = Start(TestTrack::WithEveryElement()).Steer();

    std::set<EPlayerState> states;
    int mostHair = 0;
    for (int glance = 0; glance < 800 && Runner().PlayerState() != EPlayerState::Success; ++glance) {
        states.insert(Runner().PlayerState());
        game.Wait(0.1f);
        mostHair = std::max(mostHair, Hair());
    }

    using enum EPlayerState;
    // The sets must be equal, so a fall on the way fails the test too. Success is missing because
    // the loop ends before it is noted.
    EXPECT_EQ(states, (std::set{Run, Swing, Surfing, Final, FinishUpStair}));
    EXPECT_EQ(mostHair, 100);
    EXPECT_EQ(Manager().multiple, 12);
    EXPECT_TRUE(Manager().FirstGetWing);
    game.Until("SettlementWnd");
}

}  // namespace
