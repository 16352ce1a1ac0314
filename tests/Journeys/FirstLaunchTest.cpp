/*
 * Plays a new player's first session through the driven game, checking windows, texts, stored
 * values and analytics as it goes. The first test runs from the loading screen over story, run,
 * ad, results and reward to the second song, then relaunches to see what was kept. The second uses
 * a track with two holes, to be revived after the first and to give up after the second. Each step
 * relies on the screen that the one before has reached, so their order matters.
 */
#include "Driver/Game.h"
#include "Run/TestTrack.h"
#include "Support/Analytics.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using Names = std::vector<std::string>;

constexpr int kFirstSong = 101;

// Filters its own copy of the names and keeps their order, so that a comparison shows both what is
// missing and what should be hidden. With A and C visible out of A, B and C it returns A and C.
Names VisibleAmong(Game& game, const std::string& window, Names controls) {
    std::erase_if(controls, [&](const std::string& control) { return !game.IsVisible(window + "/" + control); });
    return controls;
}

TEST(FirstLaunch, LeadsThroughTheFirstSongAndItsRewardToTheSecond) {
    Game game;
    EXPECT_EQ(VisibleAmong(game, "StartUpWnd", {"Fill", "Percent"}), (Names{"Fill", "Percent"}));
    // Looks every 0.05 seconds for up to ten seconds, since a download window could come and go
    // between two checks further apart.
    for (int glance = 0; glance < 200 && !game.IsVisible("StoryWnd"); ++glance)
        ASSERT_THAT(game.Wait(0.05f).Windows(), Not(Contains("DownloadWnd"))) << "the first song loads unseen";
    EXPECT_EQ(game.Windows(), (Names{"PrepareWnd", "StoryWnd"}));
    game.TapWhenReady("StoryWnd/SkipBtn");
    EXPECT_EQ(game.Windows(), Names{"PrepareWnd"});

    EXPECT_EQ(game.Text("PrepareWnd/SongNameTxt"), "Paper Lanterns");
    EXPECT_EQ(game.Text("PrepareWnd/BestTxt"), "Best:0");
    EXPECT_EQ(game.Text("UIRoot/diamondvalue"), "0");
    EXPECT_EQ(game.Text("UIRoot/unlcokSongsCount"), "1");
    EXPECT_EQ(game.Stored<int>("CurrentSceneId"), 1012);
    // The last four names are absent from the expected list: a new player must not see them yet.
    EXPECT_EQ(VisibleAmong(game, "PrepareWnd",
                           {"SkinBtn/RedPoint", "SonglistBtn/RedPoint", "ChristmasSongBtn", "NextSceneIcon",
                            "AddHairBtn", "Home", "DropMenuBtn", "ChangHairColorBtn"}),
              (Names{"SkinBtn/RedPoint", "SonglistBtn/RedPoint", "ChristmasSongBtn", "NextSceneIcon"}));

    game.StartRun();
    EXPECT_EQ(VisibleAmong(game, "IngameWnd", {"ScoreTxt", "StarBg1", "StarBg2", "StarBg3", "PauseBtn"}),
              (Names{"ScoreTxt", "StarBg1", "StarBg2", "StarBg3", "PauseBtn"}));
    // Steps by single frames, for two seconds at most, to catch the position at which the music
    // begins.
    for (int frame = 0; frame < 120 && game.State()["music"].IsNull(); ++frame)
        game.Wait(1.0f / 60);
    // The runner covers 10 units a second, so half a second puts it at 5.
    EXPECT_NEAR(game.State()["z"].AsDouble(), 5, 0.3) << "the music starts half a second into the run";

    game.Tap("IngameWnd/PauseBtn");
    EXPECT_EQ(game.Windows(), (Names{"IngameWnd", "PauseWnd"}));
    EXPECT_EQ(game.Text("PauseWnd/SongNameTxt"), "Paper Lanterns");
    const double pausedAt = game.State()["z"].AsDouble();
    // The position must be exactly the same after a second, as a pause stops the run altogether.
    EXPECT_EQ(game.Wait(1).State()["z"].AsDouble(), pausedAt);
    game.Tap("PauseWnd/StartBtn");
    EXPECT_EQ(game.Windows(), Names{"IngameWnd"});
    EXPECT_GT(game.Wait(0.5f).State()["z"].AsDouble(), pausedAt);

    game.Steer().Wait(20);
    EXPECT_EQ(game.Text("IngameWnd/ScoreTxt"), std::to_string(game.State()["score"].AsInt()));
    game.Until("SettlementWnd", 120).Steer(false);
    EXPECT_THAT(game.Windows(), AllOf(Contains("HouseAd"), Not(Contains("IngameWnd")))) << "an interstitial";
    game.WatchAd();
    // The button has to refuse a tap at first; further down the test waits until it is ready.
    EXPECT_FALSE(game.Try("tap SettlementWnd/GetBounsBtn")) << "the stars come first";
    EXPECT_EQ(VisibleAmong(game, "SettlementWnd", {"StarPanel", "StarPanelCombo", "VictoryText", "FailedText"}),
              (Names{"StarPanelCombo", "VictoryText"}));
    const int score = game.Stored<int>("101_BestScore");
    // The amounts are whole-number divisions of the score. A score of 1,020 shows 204 as score, 40
    // diamonds and 8 of the hair currency. The diamonds are compared again with the stored count
    // after the relaunch.
    const int diamonds = score / 25;
    EXPECT_GT(diamonds, 0);
    for (const auto& [text, shown] : std::map<std::string, int>{{"ScoreText", score / 5},
                                                                {"ScoreArea/HairText", diamonds},
                                                                {"ScoreArea/DiamondText", diamonds},
                                                                {"DiamondTxt", diamonds},
                                                                {"HairCurrencyText", score / 125}})
        EXPECT_EQ(game.Text("SettlementWnd/" + text), std::to_string(shown)) << text;
    EXPECT_THAT(game.Text("SettlementWnd/BottomAdbtn/MagnificationText"), AnyOf("X4", "X6", "X8"));
    // The list serves as both question and expected answer, so one hidden control is enough to
    // fail.
    const Names ways = {"Card1", "Card2", "Card3", "OpenSonglistWnd", "BottomAdbtn", "GetBounsBtn", "NoTxt"};
    EXPECT_EQ(VisibleAmong(game, "SettlementWnd", ways), ways);

    game.TapWhenReady("SettlementWnd/GetBounsBtn").Until("GetRewardWnd");
    EXPECT_EQ(game.Windows(), (Names{"SettlementWnd", "GetRewardWnd"})) << "the results stay";
    EXPECT_EQ(game.Stored<int>("UnlockedSongsCount"), 2);
    EXPECT_EQ(game.Text("UIRoot/unlcokSongsCount"), "2");
    // The close button comes late, hence the wait before it is tapped.
    EXPECT_FALSE(game.IsVisible("GetRewardWnd/CloseBtn"));
    game.Wait(2).TapWhenReady("GetRewardWnd/CloseBtn", 0.2f).Until("NewStoreWnd");
    EXPECT_EQ(game.Windows(), Names{"NewStoreWnd"});
    EXPECT_TRUE(game.IsVisible("NewStoreWnd/SkinTab/Selected"));

    game.TapWhenReady("NewStoreWnd/CloseButton").Until("DownloadWnd", 1);
    EXPECT_EQ(VisibleAmong(game, "DownloadWnd", {"Fill", "Percent", "BackBtn"}), (Names{"Fill", "Percent", "BackBtn"}));
    game.Until("PrepareWnd").Wait(1);
    EXPECT_EQ(game.Windows(), Names{"PrepareWnd"});
    EXPECT_EQ(game.State()["song"].AsInt(), kFirstSong + 1);
    EXPECT_EQ(game.Text("UIRoot/unlcokSongsCount"), "2");
    EXPECT_TRUE(game.IsVisible("PrepareWnd/AddHairBtn"));

    // Relaunches in the middle of a run. The second song, its unlock and the earnings must already
    // be stored by then, without that run being finished.
    game.StartRun().Relaunch().Until("PrepareWnd");
    EXPECT_EQ(game.State()["song"].AsInt(), kFirstSong + 1);
    for (const auto& [key, value] : std::map<std::string, int>{
             {"DiamondCount", diamonds}, {"UnlockedSongsCount", 2}, {"StarCount", 3}, {"CurrentSceneId", 1011}})
        EXPECT_EQ(game.Stored<int>(key), value) << key;

    // Read after the relaunch, so the events of both launches are in it.
    const Analytics tracking(game.DataFolder(), "tracking");
    // Order and number both count. The run that the relaunch broke off has a game_play but no
    // game_finish, and the closing game_start belongs to the second launch.
    EXPECT_THAT(tracking.Names({"game_", "page_show", "ads_", "adi_s", "adi_is"}),
                ElementsAre("game_start", "game_play", "page_show", "game_finish", "ads_shouldshow", "adi_shouldshow",
                            "adi_show_success", "adi_isready", "page_show", "game_play", "page_show", "game_start"));
    EXPECT_THAT(tracking.Values("game_finish", "star"), ElementsAre("3"));
    // The values are compared as raw JSON, with their quotes. The second "game" is the run broken
    // off, and the last "ready" follows the relaunch.
    EXPECT_THAT(
        Analytics(game.DataFolder(), "cloud").Values("page_show", "page"),
        ElementsAre(R"("ready")", R"("game")", R"("result")", R"("shop")", R"("ready")", R"("game")", R"("ready")"));
}

TEST(FirstLaunch, AFallIsRevivedAndTheNextOneGivenUp) {
    TestTrack track(20000);
    // The first holes cause the fall that is revived, the later ones the fall that is given up.
    // The hair and the star between them are there to be met after the revive.
    track.Holes(2000, 0, 2).Hair(3000, 4000, 3).Set(4500, "progress", "star").Holes(6000, 0, 4);
    Game game(Game::Setup{.Notes = track.Text()});

    game.ReachPrepareScreen().StartRun();
    // Waits frame by frame for the fall itself, ten seconds at most, so that the next line times
    // only the sinking.
    for (int frame = 0; frame < 600 && game.State()["state"].AsString() != "Fall"; ++frame)
        game.Wait(1.0f / 60);
    EXPECT_NEAR(game.Do("until ReviveWnd")["seconds"].AsDouble(), 1.3, 0.05) << "the runner sinks first";
    EXPECT_TRUE(game.IsVisible("ReviveWnd/SongCover"));
    EXPECT_FALSE(game.IsVisible("IngameWnd/ProgressSlider"));
    game.Tap("ReviveWnd/ContinueBtn").WatchAd().Wait(1);
    const Game::Json revived = game.State();
    EXPECT_EQ(revived["state"].AsString(), "Run");
    // Song and runner must be in step again after the revive. With 10 units a second and music
    // that starts half a second late, position 45 belongs to second 4 of the song.
    EXPECT_NEAR(revived["z"].AsDouble() / 10 - 0.5, revived["music"].AsDouble(), 0.05);
    EXPECT_TRUE(game.IsVisible("IngameWnd/ProgressSlider"));

    game.Until("ReviveWnd/DiamondText");
    EXPECT_EQ(game.Text("ReviveWnd/DiamondText"), game.Text("IngameWnd/ScoreTxt"));
    // Refusing is held back: 1.5 seconds after the offer the tap still fails, and 0.6 seconds
    // later it works.
    EXPECT_FALSE(game.Wait(1.5f).Try("tap ReviveWnd/NoTxt"));
    game.Wait(0.6f).Tap("ReviveWnd/NoTxt").WatchAd().Until("PrepareWnd");

    EXPECT_EQ(game.Windows(), Names{"PrepareWnd"});
    EXPECT_EQ(game.State()["song"].AsInt(), kFirstSong);
    EXPECT_EQ(game.Stored<int>("ReviveTimes"), 1);
    // A run given up earns nothing, and the next one starts from a score of zero.
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 0);
    EXPECT_EQ(game.StartRun().Text("IngameWnd/ScoreTxt"), "0");
}

}  // namespace
