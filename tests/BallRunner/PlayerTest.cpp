/*
 * Plays short made-up songs and checks the ball's run against the song's clock: landing, hitting
 * and missing notes, dying and reviving, pausing, speeding up and being chased by a log. A test
 * writes rows, rolls to a moment, at times shifts the ball sideways by hand, and then reads the
 * game's state. Road 1 lies before the first start row, so the first Start makes road 2. Settings
 * such as the tempo, the channel and the delay are set before Play, as the run begins there.
 */
#include "BallRunner/BallTest.h"

#include "BallRunner/CMCamera.h"
#include "BallRunner/CameraMgr.h"
#include "BallRunner/GudingTmp.h"
#include "BallRunner/LightWave.h"
#include "BallRunner/Obstacles/ObsMove.h"
#include "BallRunner/PlayerTriggers.h"
#include "BallRunner/Road/RoadMarkers.h"
#include "BallRunner/Rotater.h"
#include "BallRunner/Wood.h"
#include "Data/ActorDataManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/RenderSettings.h"
#include "Run/GameController.h"

namespace {

class BallPlay : public BallTest {
protected:
    static float CameraHeight() { return CameraMgr::Instance().CmCamera()->GetFollowOffset().y; }
    // Measured in the road's own space, so that its slope and its drop below the road before do
    // not count.
    static float HeightOver(int road) { return Road(road).Self().ToLocal(Ball().Self().Position()).y; }

    static long Logged(std::string_view text) {
        return std::ranges::count(Engine::Log::Recent(), text, &Engine::Log::Line::Text);
    }

    // The log's part in a run depends on the count as well as the channel: with a count of 1 on
    // this same channel there is no log. Both must be set before Play.
    void PlayChased(const std::vector<Ring>& rings) {
        DataManager::SetChannel("118_xinwanfa");
        DataManager::OpenSettlementWndTimes = 2;
        Play(rings);
    }
};

}  // namespace

TEST_F(BallPlay, ItLandsOnTimeAndMeetsWhatHangsInTheAirAtAnyTempo) {
    constexpr std::array kMiddle{0, kNote, 0};
    for (const float bpm : {84, 120, 168}) {
        SCOPED_TRACE(bpm);
        Manager().CurrentSongData()->BPM = bpm;
        // The ramp lifts the ball from 5 s to 6.5 s, and the gap between the roads lasts from 7 s
        // to 8 s. The notes at 5.4, 6.1 and 7.6 s thus hang in the air, and they make up the three
        // hits counted below.
        Play({Start(2000),
              {5000, {0, 1201, 0}, 0, 6500},
              {5400, kMiddle},
              {6100, kMiddle},
              End(7000),
              {7600, kMiddle},
              Start(8000),
              End(9000)});

        RollTo(6.3f);
        EXPECT_TRUE(Ball().CanFlyUp());
        RollTo(6.65f);
        EXPECT_NEAR(HeightOver(2), Ball().RestingHeight(), 0.05);
        RollTo(7.85f);
        EXPECT_TRUE(Ball().CanFall());
        RollTo(8.1f);
        EXPECT_NEAR(HeightOver(3), Ball().RestingHeight(), 0.05);
        EXPECT_EQ(Manager().HitSoundPointNum, 3);

        EXPECT_GE(game.Until("SongListWnd").State()["multiplier"].AsDouble(), 2) << "it reaches the wheel";
    }
}

TEST_F(BallPlay, ARingIsMissedATenthOfASecondLateAndADragSteersToTheNext) {
    Play({Start(2000), {5000, {kNote, 0, 0}}, {6000, {0, 0, kNote}}, End(9000)});
    RollTo(5.05f);
    // The note is in the left lane and the ball in the middle. It is still the next one to hit at
    // 5.05 s, but by 5.13 s it has given way to the one at 6 s.
    EXPECT_EQ(Ball().CurrentNeedHitSoundPointRingData()->StartTime, 5000);
    RollTo(5.13f);
    EXPECT_EQ(Ball().CurrentNeedHitSoundPointRingData()->StartTime, 6000);

    game.Do("press 0.5 0.7");
    // An eighth of the screen's width carries the ball one lane, from x = 0 to x = 1.
    game.Wait(0.1f).Do("move 0.625 0.7");
    RollTo(6.05f);
    EXPECT_NEAR(Ball().Self().LocalPosition().x, 1, 0.02);
    EXPECT_EQ(Manager().HitSoundPointNum, 1);
    EXPECT_EQ(Ball().CurrentNeedHitSoundPointRingData(), nullptr);
}

TEST_F(BallPlay, TheAutoRunFindsTheNotesAndPassesThroughBlocks) {
    DataManager::AutoRun = true;
    // The blocks at 5.5 s fill all three lanes, so steering alone could not avoid them.
    Play({Start(2000), {5000, {kNote, 0, 0}}, {5500, {kBlock, kBlock, kBlock}}, {6000, {0, 0, kNote}}, End(9000)});
    RollTo(7);
    EXPECT_EQ(std::pair(Manager().HitSoundPointNum, Manager().DieNum), std::pair(2, 0));
    EXPECT_NEAR(Ball().Self().LocalPosition().x, 1, 0.001);
}

TEST_F(BallPlay, ADeathCostsAHundredOnlyOnceAndOnlyFromAboveAHundred) {
    Play({Start(2000), {5000, {kBlock, kBlock, 0}}, End(9000)});
    Manager().SetScore(201);
    RollTo(4.5f);
    // Halfway between the lanes at x = -1 and x = 0, the ball meets both blocks together. Two
    // deaths would take 201 down to 1, while one leaves 101.
    Ball().Self().SetLocalX(-0.5f);
    RollTo(6);
    EXPECT_EQ(std::pair(Manager().DieNum, game.Text("IngameWnd/ScoreTxt")), std::pair(1, std::string("101")));

    for (const auto& [before, after] : {std::pair(101, 1), {100, 100}, {40, 40}}) {
        Manager().SetScore(before);
        Manager().OnDie();
        EXPECT_EQ(Manager().Score(), after);
    }
}

TEST_F(BallPlay, ItMaySlipOffTheSideForAMomentButFallsAfterThat) {
    Play({Start(2000), End(5000), Start(6000), {6200}, {7500}, End(12'000)});
    RollTo(6.5f);
    Ball().Self().SetLocalX(3);
    game.Wait(0.2f);
    Ball().Self().SetLocalX(0);
    RollTo(8);
    EXPECT_EQ(State(), "Rolling");

    for (int fall = 1; fall <= 2; ++fall) {
        Ball().Self().SetLocalX(3);
        game.Until("ReviveWnd", 2).Do("revive");
        // The ball has passed the row at 7.5 s too, yet the revive goes back to 6.2 s, and does so
        // again after the second fall.
        EXPECT_NEAR(Ball().PassTime(), 6.2, 0.001);
        RollTo(8);
        EXPECT_NEAR(HeightOver(3), Ball().RestingHeight(), 0.05);
        EXPECT_EQ(Manager().DieNum, fall);
    }
}

TEST_F(BallPlay, AReviveEarlyOnARoadGoesBackToTheOneBeforeAndToItsCentre) {
    Play({Start(2000), {4500}, End(6000), Start(7000, {kGone, kGone, 0}), End(9000, {kGone, kGone, 0})});
    // Road 3 keeps only its right lane, so a ball in the middle has nothing to land on. The stored
    // x = 1 is the centre of that road, but the revive goes to road 2, whose full width has its
    // centre at 0.
    game.Until("ReviveWnd");
    EXPECT_EQ(PlayerMgr::Instance().GudingTmp->LocalPosX, 1);

    game.Wait(2).Do("revive");
    RollTo(5);
    EXPECT_EQ(Ball().CurrentRoadNumber(), 2);
    EXPECT_NEAR(Ball().Self().LocalPosition().x, 0, 0.001);
    EXPECT_NEAR(game.State()["music"].AsDouble(), Ball().PassTime(), 0.05);
}

TEST_F(BallPlay, ABallThatDropsUnderTheNextRoadOrMissesTheLastRampStillComesToAnEnd) {
    Play({Start(2000), End(6000), Start(8000), End(9000)});
    // Here another road follows, so a ball that leaves road 2 early must still get its revive. In
    // the second song no road follows, and missing the last ramp ends the run with a multiplier of
    // 1.
    RollTo(5.4f);
    Ball().Self().SetLocalX(5);
    game.Until("ReviveWnd", 5);

    Play({Start(2000), End(6000)});
    RollTo(5.7f);
    Ball().Self().SetLocalX(5);
    EXPECT_EQ(game.Until("SongListWnd", 5).State()["multiplier"].AsDouble(), 1);
}

TEST_F(BallPlay, AReviveAfterAFullRampInMidCourseFindsTheRoadAgain) {
    Play({Start(2000), {4500}, {.Time = 7000, .Across = 2009, .EndTime = 8000}, End(30'000)});
    game.Until("ReviveWnd").Do("revive");
    RollTo(5);
    // A road's own z counts from the start of the song at 16 units a second, so at 5 s the ball
    // belongs at z = 80.
    EXPECT_NEAR(Road(2).Self().ToLocal(Ball().Self().Position()).z, 16 * Ball().PassTime(), 0.1);
    EXPECT_NEAR(HeightOver(2), Ball().RestingHeight(), 0.05);
}

TEST_F(BallPlay, AReviveOntoARampRollsOn) {
    Play({Start(2000), {5000, {0, 1201, 0}, 0, 6000}, {5050}, {7500, {0, kBlock, 0}}, End(30'000)});
    game.Until("ReviveWnd").Do("revive");
    // The row at 5050 ms lies on the ramp that spans 5 s to 6 s. A ball stuck on the slope after
    // its revive would not get past 6 s.
    EXPECT_GT(game.Wait(2).State()["time"].AsDouble(), 6);
}

TEST_F(BallPlay, TheStoredDelayShiftsTheMusic) {
    for (const int delay : {200, -200}) {
        DataManager::MusicDelayTime = delay;
        Play({Start(2000), End(9000)});
        RollTo(0.1f);
        // With a delay of 200 ms there is no music yet at 0.1 s, and 0.8 s of it has played at 1
        // s. With -200 ms it is ahead of the ball, at 1.2 s.
        EXPECT_EQ(game.State()["music"].IsNull(), delay > 0);
        RollTo(1);
        EXPECT_NEAR(game.State()["music"].AsDouble(), Ball().PassTime() - delay / 1000.0, 0.05);
    }
}

TEST_F(BallPlay, APauseHoldsTheBallAndItsSpeedUpAndLeavesTheHairRunParked) {
    Play({Start(2000),
          {4500, {0, 1502, 0}},
          {5000, {0, kBoost, 0}},
          {5500, {0, kBoost, 0}},
          {6000, {0, kBoost, 0}},
          End(20'000)});
    const float usual = CameraHeight();
    RollTo(4.9f);
    EXPECT_EQ(CameraHeight(), usual) << "a decoy";
    RollTo(7);
    EXPECT_EQ(std::pair(Logged("m_canTrigger:false"), Logged("m_Cor Stop")), std::pair(1L, 1L));

    game.Tap("IngameWnd/PauseBtn");
    const float paused = Ball().PassTime();
    game.Drag({0.2f, 0.9f}, {0.8f, 0.9f}).Wait(10);
    EXPECT_EQ(Ball().PassTime(), paused);
    game.Tap("PauseWnd/StartBtn");
    EXPECT_FALSE(GameController::Instance->IsPlay);

    RollTo(12.8f);
    // The pause came at about 7 s and the camera is back to usual by 16.2 s, so at most some 9 s
    // of the speed-up were left then. The ten seconds waited in the pause would have used them up,
    // had they counted.
    EXPECT_EQ(CameraHeight(), 4.1f);
    EXPECT_NEAR(game.State()["music"].AsDouble(), Ball().PassTime(), 0.05);
    RollTo(16.2f);
    EXPECT_EQ(CameraHeight(), usual);
}

TEST_F(BallPlay, ASpeedUpDoesNotOutliveItsRun) {
    Play({Start(2000), {5000, {0, kBoost, 0}}, End(20'000)});
    RollTo(6);
    Play({Start(2000), End(20'000)});
    RollTo(8);
    // The first run is replaced a second after its boost. A speed-up still pending from it would
    // log its reset during the second run.
    EXPECT_EQ(Logged("_Reset"), 0);
}

TEST_F(BallPlay, WallsHammersAndPistonsLeaveOneLaneFree) {
    for (const int across : {1601, 1701, 1801}) {
        for (const float x : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} at {}", across, x));
            Play({Start(2000), {7000, {0, kNote, 0}}, {.Time = 8000, .Across = across, .EndTime = 9000}, End(13'000)});
            RollTo(7.9f);
            Ball().Self().SetLocalX(x);
            // The first piece in the lane at x = 1 is put at height 0 before the ball arrives at 8
            // s, so the hit does not hang on how far that piece has moved.
            if (across == 1801)
                OnMap<ObsMove>().at(0)->Lanes[2][0]->Self().SetLocalY(0);
            RollTo(8.6f);
            EXPECT_EQ(Manager().DieNum, x == 0 ? 0 : 1);
            if (x == 0) {
                EXPECT_EQ(CameraHeight() < 1.5f, across != 1801) << "the camera ducks";
                RollTo(11);
                EXPECT_GT(CameraHeight(), 2);
                EXPECT_TRUE(OnMap<ObsMove>().empty());
            }
        }
    }
}

TEST_F(BallPlay, TheLightWaveRunsAheadForItsTimeAndACurveMarkerCanBendTheWorld) {
    Play({Start(2000),
          {.Time = 5000, .Action = "uvMover_2|Curved_Left|Curved_Down"},
          End(8000),
          Start(9000),
          End(20'000)});
    const Object& wave = PlayerMgr::Instance().LightWave->Self();
    RollTo(4.9f);
    EXPECT_FALSE(wave.IsActive());
    RollTo(6);
    EXPECT_TRUE(wave.IsActive());
    // One second after the marker at 5 s, half of 16 units a second makes 8. The 2 in uvMover_2 is
    // the time in seconds, so the wave is gone by 7.1 s.
    EXPECT_NEAR(wave.LocalPosition().z, 8, 0.8) << "at half the ball's speed";
    RollTo(7.1f);
    EXPECT_FALSE(wave.IsActive());

    EXPECT_EQ(Engine::RenderSettings::Current().Bend, Vec2(0));
    // Rolling past the marker has left the world straight, so the trigger is called by hand. The
    // marker's two directions then add up to a bend of (1, -2).
    for (const Ref<CurvedStart>& marker : OnMap<CurvedStart>())
        Ball().PlayerTriggerCall<PlayerTriggerCurvedStart>().OnEnter(marker->Self().Require<Engine::Collider>());
    game.Wait(8.1f);
    EXPECT_EQ(Engine::RenderSettings::Current().Bend, Vec2(1, -2));
}

TEST_F(BallPlay, TheLogCatchesABallThatHitsNothingAndAReviveHalvesIt) {
    PlayChased({Start(2000), {5000, {kNote, 0, 0}}, {6000, {0, kNote, 0}}, {17'000}, End(40'000)});
    Wood& log = *PlayerMgr::Instance().Wood;
    RollTo(6.5f);
    // Six seconds at 5 points each give 30, the missed note at 5 s adds 8 and the hit at 6 s takes
    // off 10, which leaves 28.
    EXPECT_EQ(log.HP(), 6 * 5 + 8 - 10);

    // From 28 at 5 points a second the log is full at about 21 s. The ball stops there, so RollTo
    // returns long before 30 s.
    RollTo(30);
    EXPECT_EQ(log.HP(), 100);
    EXPECT_FALSE(game.IsVisible("IngameWnd/PauseBtn"));
    game.Until("ReviveWnd", 2.1f);
    EXPECT_EQ(Ball().Self().LocalScale().y, 0.1f);

    game.Do("revive");
    RollTo(17.1f);
    EXPECT_EQ(Ball().Self().LocalScale(), Vec3(2 * Ball().Radius));
    EXPECT_NEAR(log.HP(), 50, 5);
    EXPECT_NEAR(log.Self().LocalPosition().z, -Wood::SafeOffset, 0.01);
}

TEST_F(BallPlay, TheLogBreaksOnlyWhenItIsEmptiedAfterBeingMoreThanHalfFull) {
    PlayChased({Start(2000), End(40'000)});
    Wood& log = *PlayerMgr::Instance().Wood;
    // Both rounds go down to 1 point and then to nothing, and the log turns on until then. After a
    // peak of 50 it keeps turning even when emptied, after 51 it breaks and stops; 0.45 s later it
    // is whole and turning again.
    for (const int hp : {50, 51}) {
        log.AddHp(hp);
        log.ReduceHp(hp - 1);
        EXPECT_TRUE(log.Rotate->IsEnabled());
        log.ReduceHp(10);
        EXPECT_EQ(log.Rotate->IsEnabled(), hp == 50);
    }
    game.Wait(0.45f);
    EXPECT_TRUE(log.Rotate->IsEnabled());
    EXPECT_EQ(log.Self().FindBelow("RightHalf")->LocalPosition(), Vec3(0));

    DataManager::OpenSettlementWndTimes = 1;
    Play({Start(2000), End(40'000)});
    EXPECT_FALSE(PlayerMgr::Instance().Wood);
}

TEST_F(BallPlay, EveryCharacterPlaysAndAnUnknownModelIsAnError) {
    ActorDataManager& actors = ActorDataManager::Instance();
    for (ActorData* actor : actors.GetAllItem()) {
        actor->SetIsUnlock(true);
        actors.SetPlayerIdInUse(actor->Id);
        Play({Start(2000), {4500, {0, kNote, 0}}, End(9000)});
        RollTo(5);
        EXPECT_EQ(std::pair(Ball().Self().Name(), Manager().HitSoundPointNum), std::pair(actor->Model, 1));
    }

    // This changes the stored data of the character in use, so it comes after the loop has played
    // them. The failed start must not leave the game believing that a run is on.
    actors.GetItem(actors.PlayerIdInUse())->Model = "Nothing";
    EXPECT_THROW(Play({Start(2000), End(9000)}), Engine::Failure);
    EXPECT_FALSE(Manager().IsInGame);
}
