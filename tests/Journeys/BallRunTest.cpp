/*
 * Runs the ball mode, started by the "ball" command with notes from the package or from a file,
 * and reads its outcome from the state the game reports. A steered ball has to finish without a
 * death, while an unsteered one fails and is then revived or given up. The tests also go on to the
 * hair run, or to a second game in the same process, to show that nothing of the ball mode stays
 * behind.
 */
#include "Driver/Game.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Package.h"
#include "Engine/Core/Strings.h"
#include "Support/Recording.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kCourse = "Rings/paper-lanterns";

// Counts the cells that are exactly 1101 or 2101 and skips the rest: "1101", "0" and "2101"
// between tabs make 2. The tests hold the ball's hits against this number.
int SoundPointsIn(const std::string& notes) {
    int count = 0;
    for (const std::string& cell : Engine::Split(notes, '\t'))
        count += cell == "1101" || cell == "2101";
    return count;
}

}  // namespace

TEST(BallRun, TheBotHitsEveryNoteOfOurCourseAndTheHairRunStillWorksAfterwards) {
    Game game;
    game.Do(std::string("ball ") + kCourse);
    const Game::Json midway = game.Steer().Wait(60).State();
    // After a minute the music may be no more than 0.05 seconds away from the game's own clock.
    EXPECT_NEAR(midway["music"].AsDouble(), midway["time"].AsDouble(), 0.05);

    const Game::Json end = game.Until("SongListWnd").Wait(1).State();
    EXPECT_EQ(end["state"].AsString(), "Ended");
    EXPECT_EQ(end["deaths"].AsInt(), 0);
    EXPECT_EQ(end["hits"].AsInt(), SoundPointsIn(*Engine::Package::Read(kCourse)));
    EXPECT_GE(end["multiplier"].AsDouble(), 2);
    // The scenery and camera of the ball mode must be gone before the hair run is started from the
    // song list.
    EXPECT_FALSE(game.IsVisible("MapParent") || game.IsVisible("CMCamera2") || game.IsVisible("BallScenery"));

    game.TapWhenReady("SongListWnd/Song101/PlayBtn").ReachPrepareScreen().StartRun().Until("SettlementWnd", 120);
    EXPECT_EQ(game.Stored<int>("101_StarNum"), 3);
}

TEST(BallRun, ABallThatIsLeftAloneFailsAndPlaysToTheEndAfterARevive) {
    Game game;
    game.Do(std::string("ball ") + kCourse);
    // A revive is refused while the ball still rolls; it takes a failure first.
    EXPECT_FALSE(game.Try("revive"));
    const Game::Json failed = game.Until("ReviveWnd").Wait(1).State();
    EXPECT_EQ(failed["state"].AsString(), "Failed");
    EXPECT_TRUE(failed["music"].IsNull());

    game.Do("revive");
    EXPECT_EQ(game.State()["state"].AsString(), "Rolling");
    // The revive sets the ball back by more than two seconds: after a failure at 10 it must resume
    // before 8.
    EXPECT_LT(game.State()["time"].AsDouble(), failed["time"].AsDouble() - 2);
    EXPECT_TRUE(game.IsVisible("IngameWnd/ProgressSlider"));
    // The death before the revive stays in the count, and steering prevents a second one.
    EXPECT_EQ(game.Steer().Until("SongListWnd", 90).State()["deaths"].AsInt(), 1);
}

TEST(BallRun, GivingUpAtTheReviveOfferLeadsBackToTheHairRun) {
    Game game;
    game.Do(std::string("ball ") + kCourse);
    game.TapWhenReady("ReviveWnd/NoTxt").Wait(1);
    // An ad may or may not follow the refusal, so it is watched only if it is there.
    if (game.IsVisible("HouseAd"))
        game.WatchAd();

    EXPECT_EQ(game.ReachPrepareScreen().StartRun().Wait(2).State()["state"].AsString(), "Run");
    EXPECT_FALSE(game.IsVisible("MapParent"));
}

TEST(BallRun, TheNotesOfAnImportedSongPlayToTheEnd) {
    // Runs, steady notes and rests in turn, for hammers, lane changes and ramps.
    const auto tune = [](double time) {
        // Each phrase lasts nine seconds: quick plucks up to 1.5, slower ones up to 7.6, then
        // silence. Second 10 is second 1 of the next phrase and so falls among the quick ones.
        const double inPhrase = std::fmod(time, 9);
        return inPhrase < 1.5 ? Recording::Plucks(0.17)(time) : inPhrase < 7.6 ? Recording::Plucks(0.4)(time) : 0;
    };
    const TempFolder folder;
    Game game;
    game.ReachPrepareScreen().Do("drop " + Recording::Write(folder / "tune.wav", 45, 44'100, tune).string());
    game.TapWhenReady("DIYSongCofirmWnd/continueBtn").Wait(1).ReachPrepareScreen();

    const std::filesystem::path notes = game.DataFolder() / "DIYNotes/tune.txt";
    game.Do("ball " + notes.string());
    const Game::Json end = game.Steer().Until("SongListWnd", 60).State();
    EXPECT_EQ(end["deaths"].AsInt(), 0);
    // Notes made from a recording need not all be hit, but more than four fifths must be: of 100,
    // at least 81.
    EXPECT_GT(end["hits"].AsInt(), SoundPointsIn(*Engine::Files::Read(notes)) * 0.8);
}

TEST(BallRun, IsNotTheStateOfTheNextGameInTheSameProcess) {
    {
        // The inner scope destroys this game while its ball is still rolling, before the next one
        // is made.
        Game game({.InProcess = true});
        game.Do(std::string("ball ") + kCourse);
        game.Steer().Wait(1);
        EXPECT_EQ(game.State()["state"].AsString(), "Rolling");
    }

    Game next({.InProcess = true});

    EXPECT_EQ(next.ReachPrepareScreen().State()["state"].AsString(), "Idle");
    next.Steer().Steer(false);
}
