/*
 * Compares the runner's position with the music clock, over a steered run through every element
 * and after pauses, stalls and a revive. Drift() turns a state snapshot into seconds of error,
 * which the first two tests hold against their limits. The last test leaves the music aside and
 * compares the totals of the same track at two frame rates.
 */
#include "Run/RunTest.h"

namespace {

constexpr double kSteadyDrift = 0.020;
constexpr double kTroubledDrift = 0.034;

/// How far the runner is from where the music says she should be, in seconds.
double Drift(const Game::Json& state) {
    // A missing clock has to fail loudly, since there is nothing to measure the position against.
    if (state["music"].IsNull())
        throw Engine::Failure("no music plays at {}", state.Dump());
    // Ten units of z make one second, with half a second of offset: z = 105 belongs to 10.0 s of
    // music, so music at 10.02 is a drift of 0.02.
    return std::abs(state["z"].AsDouble() / 10 - 0.5 - state["music"].AsDouble());
}

TEST(Timing, TheRunnerKeepsTimeThroughEveryElement) {
    Game game(Game::Setup{.Notes = TestTrack::WithEveryElement().Text()});
    game.ReachPrepareScreen().StartRun().Steer().Wait(1);

    // With the second waited above, 645 glances of 0.1 s come to 65.5 s, just short of the track's
    // 66 s.
    for (int glance = 0; glance < 645; ++glance) {
        const Game::Json state = game.Wait(0.1f).State();
        ASSERT_LE(Drift(state), kSteadyDrift) << state.Dump();
    }
}

TEST(Timing, PausesStallsAndAReviveLeaveNoDrift) {
    // The holes leave just lane 4 open, so a run without steering ends in the ReviveWnd awaited
    // below.
    Game game(Game::Setup{.Notes = TestTrack(60000).Holes(30000, 0, 3).Text()});
    game.ReachPrepareScreen().StartRun();

    for (int pause = 0; pause < 50; ++pause)  // the first come before the music has begun
        game.TapWhenReady("IngameWnd/PauseBtn").Wait(0.7f).TapWhenReady("PauseWnd/StartBtn").Wait(0.13f);
    for (int stall = 0; stall < 10; ++stall)
        game.Wait(0.2f).Do("stall 0.5");
    EXPECT_LE(Drift(game.Wait(0.2f).State()), kTroubledDrift);

    game.Until("ReviveWnd").TapWhenReady("ReviveWnd/ContinueBtn").WatchAd().Wait(2);

    EXPECT_EQ(game.State()["state"].AsString(), "Run");
    EXPECT_LE(Drift(game.State()), kTroubledDrift);
}

TEST(Timing, ARunWithoutInputScoresTheSameAtAnyFrameRate) {
    TestTrack track(26000);
    track.Hair(2000, 4000)
        .Put(5000, EItemType::Gear)
        .Hair(6000, 8000)
        .Put(8500, EItemType::DoubleHair)
        .Hair(9000, 11000);
    track.Swing(12000, 15000).Hair(13000, 14000).Stair(17000, 17500, 18000, 2).Hair(17250, 17750);
    track.Put(20000, EItemType::Fan).SkyLine(21000, 23000, "00100").Hair(21500, 22500, 2, true);

    const auto play = [&](int fps) {
        Game game(Game::Setup{.Notes = track.Text(), .Fps = fps});
        // The wait matches the 26000 ms of the track, so both rates are read at the same point of
        // the music.
        const Game::Json state = game.ReachPrepareScreen().StartRun().Wait(26).State();
        return std::pair(state["score"].AsInt(), state["hair"].AsInt());
    };

    const auto atSixty = play(60);
    // Without a lower bound, two runs that both collected nothing would count as equal.
    EXPECT_GE(atSixty.first, 190);
    EXPECT_EQ(play(30), atSixty);
}

}  // namespace
