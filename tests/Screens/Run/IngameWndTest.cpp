/*
 * Checks the screen shown during a run: its stars, pause button, judgement panels and the gate
 * reward that slides in. The fixture starts a run on a small track and moves it to a chosen time;
 * the tests then call the window directly or tap it and compare it with the run's manager and the
 * runner. Since much of this is animated, the waits between checks are part of what is tested.
 */
#include "Screens/Run/IngameWnd.h"
#include "Data/LookTables.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Screens/Run/RunScreensTest.h"

namespace {

using IngameWndTest = RunScreensTest;

TEST_F(IngameWndTest, StarsLightInTurnAndOneAtATime) {
    TestTrack track(20000);
    for (const int time : {2000, 10000, 11000})
        track.Set(time, "progress", "star");
    Start(track);

    RunTo(3000);
    EXPECT_EQ(Manager().StarCount(), 1);

    // The same progress is reported twice. Both later stars are due, but a call lights one at a
    // time, so the count goes from 1 to 2 and then to 3.
    IngameWnd::Instance()->UpdateProgress(0.9f / 1000);
    EXPECT_EQ(Manager().StarCount(), 2);
    IngameWnd::Instance()->UpdateProgress(0.9f / 1000);
    EXPECT_EQ(Manager().StarCount(), 3);
}

TEST_F(IngameWndTest, ASongWithoutStarsGivesNone) {
    Game& game = Start(TestTrack(9000));

    RunTo(3000);

    EXPECT_EQ(Manager().StarCount(), 0);
    EXPECT_FALSE(game.IsVisible("IngameWnd/StarBg1"));
}

TEST_F(IngameWndTest, AfterAPauseTheRunGoesOnInStepAndInItsFog) {
    Game& game = Start(TestTrack(9000));
    RunTo(1000);

    game.Tap("IngameWnd/PauseBtn");
    const Vec3 paused = Feet();
    EXPECT_EQ(game.Wait(2).Text("PauseWnd/SongNameTxt"), Manager().CurrentSongData()->Name);
    EXPECT_EQ(Feet(), paused);

    game.Tap("PauseWnd/StartBtn").Wait(1);
    // One second before the pause and one after it make 2; the two seconds spent paused must not
    // count. The music is held to the runner's time more tightly, within 0.05 seconds.
    EXPECT_NEAR(Runner().TrackTime(), 2, 0.15f);
    EXPECT_NEAR(game.State()["music"].AsDouble(), Runner().TrackTime(), 0.05);
    EXPECT_TRUE(Engine::RenderSettings::Current().Fog);
}

TEST_F(IngameWndTest, ThereIsNoPauseDuringAFall) {
    Game& game = Start(TestTrack(9000).Holes(1000, 0, 4));
    RunTo(1200);
    // Without this the refused pause below could pass with the runner still on the road.
    ASSERT_EQ(Runner().PlayerState(), EPlayerState::Fall);

    EXPECT_FALSE(game.Tap("IngameWnd/PauseBtn").IsVisible("PauseWnd"));
}

TEST_F(IngameWndTest, ThereIsNoPauseAfterTheFinish) {
    Game& game = Start(TestTrack(2000));
    // Looks five times a second, for 20 seconds at most, until the run is won.
    for (int glance = 0; glance < 100 && Runner().PlayerState() != EPlayerState::Success; ++glance)
        game.Wait(0.2f);

    EXPECT_FALSE(game.Tap("IngameWnd/PauseBtn").IsVisible("PauseWnd"));
}

TEST_F(IngameWndTest, ANewJudgementReplacesTheLastAndFades) {
    Game& game = Start(TestTrack(9000));
    const std::shared_ptr<IngameWnd> hud = IngameWnd::Instance();
    const auto alphaOf = [&](const char* panel) { return hud->Control<Engine::CanvasGroup>(panel)->Alpha; };

    hud->PlayAttackTypeAnim(AttackType::GOOD);
    game.Wait(0.3f);
    hud->PlayAttackTypeAnim(AttackType::Perfect);
    game.Wait(0.9f);
    // The first judgement is gone 1.2 seconds after it was shown, while the second is still in
    // full view after 0.9 and has faded after 1.6.
    EXPECT_EQ(alphaOf("GOOD"), 0);
    EXPECT_EQ(alphaOf("PerfectPanel"), 1);

    game.Wait(0.7f);
    EXPECT_EQ(alphaOf("PerfectPanel"), 0);
}

TEST_F(IngameWndTest, OnlyALockedGateLookSlidesIn) {
    Game& game = Start(TestTrack(20000));
    const std::shared_ptr<IngameWnd> hud = IngameWnd::Instance();
    // The place across the screen after a wait: 320 is out of view and 0 is fully in.
    const auto placeAfter = [&](float seconds) {
        game.Wait(seconds);
        return hud->Control("DoorReward")->LocalPosition().x;
    };

    // 1001 is free and so not locked, and the panel stays where it was.
    hud->ShowDoorReward(1001, EStoreType::Skin);
    EXPECT_EQ(placeAfter(1), 320);

    hud->ShowDoorReward(1002, EStoreType::Skin);
    EXPECT_EQ(placeAfter(1), 0);
    EXPECT_EQ(game.Text("IngameWnd/ProgressText"), "1/2");
    // 1 + 2.4 = 3.4 seconds after the call the panel is still in place, and at 4.1 it is back out
    // of view.
    EXPECT_EQ(placeAfter(2.4f), 0) << "in full view for three seconds after sliding in";
    EXPECT_EQ(placeAfter(0.7f), 320);
    const auto picture = hud->Control<Engine::Image>("DoorRewardImg");
    EXPECT_EQ(picture->Self().Require<Engine::RectTransform>().Size(), picture->GetSprite()->Size());
    EXPECT_EQ(Manager().DoorRewardStruct.ThisGameDoorReward, SkinDataManager::Instance().GetItem(1002));

    EXPECT_THROW(hud->ShowDoorReward(5001, EStoreType::Wing), std::out_of_range);
}

}  // namespace
