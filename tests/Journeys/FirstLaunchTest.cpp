#include "Driver/Game.h"
#include "Run/TestTrack.h"

namespace {

using Names = std::vector<std::string>;

constexpr int kFirstSong = 101;

Names VisibleAmong(Game& game, const std::string& window, Names controls) {
    std::erase_if(controls, [&](const std::string& control) { return !game.IsVisible(window + "/" + control); });
    return controls;
}

TEST(FirstLaunch, LeadsThroughTheFirstSongAndItsRewardToTheSecond) {
    Game game;
    game.Until("StoryWnd").TapWhenReady("StoryWnd/SkipBtn").Wait(1);
    EXPECT_EQ(game.Windows(), Names{"PrepareWnd"});
    EXPECT_EQ(game.Text("PrepareWnd/BestTxt"), "Best:0");
    EXPECT_EQ(VisibleAmong(game, "PrepareWnd",
                           {"SkinBtn/RedPoint", "SonglistBtn/RedPoint", "ChristmasSongBtn", "NextSceneIcon",
                            "AddHairBtn", "Home", "DropMenuBtn", "ChangHairColorBtn"}),
              (Names{"SkinBtn/RedPoint", "SonglistBtn/RedPoint", "ChristmasSongBtn", "NextSceneIcon"}));

    game.StartRun().Steer().Wait(20);
    EXPECT_EQ(game.Text("IngameWnd/ScoreTxt"), std::to_string(game.State()["score"].AsInt()));
    game.Until("SettlementWnd", 120).Steer(false).WatchAd();
    EXPECT_FALSE(game.Try("tap SettlementWnd/GetBounsBtn")) << "the stars come first";
    EXPECT_EQ(VisibleAmong(game, "SettlementWnd", {"StarPanel", "StarPanelCombo", "VictoryText", "FailedText"}),
              (Names{"StarPanelCombo", "VictoryText"}));
    const int diamonds = game.Stored<int>("101_BestScore") / 25;
    EXPECT_GT(diamonds, 0);
    EXPECT_EQ(game.Text("SettlementWnd/DiamondTxt"), std::to_string(diamonds));

    game.TapWhenReady("SettlementWnd/GetBounsBtn").TapWhenReady("GetRewardWnd/CloseBtn").Until("NewStoreWnd");
    EXPECT_FALSE(game.IsVisible("SettlementWnd"));
    game.TapWhenReady("NewStoreWnd/CloseButton").Until("PrepareWnd").Wait(1);

    EXPECT_EQ(game.Windows(), Names{"PrepareWnd"});
    EXPECT_TRUE(game.IsVisible("PrepareWnd/AddHairBtn"));
    game.StartRun().Relaunch().Until("PrepareWnd");
    EXPECT_EQ(game.State()["song"].AsInt(), kFirstSong + 1);
    for (const auto& [key, value] : std::map<std::string, int>{
             {"DiamondCount", diamonds}, {"UnlockedSongsCount", 2}, {"StarCount", 3}, {"CurrentSceneId", 1011}})
        EXPECT_EQ(game.Stored<int>(key), value) << key;
}

TEST(FirstLaunch, AFallIsRevivedAndTheNextOneGivenUp) {
    TestTrack track(20000);
    track.Holes(2000, 0, 2).Hair(3000, 4000, 3).Set(4500, "progress", "star").Holes(6000, 0, 4);
    Game game(Game::Setup{.Notes = track.Text()});

    game.ReachPrepareScreen().StartRun().Until("ReviveWnd/SongCover");
    EXPECT_FALSE(game.IsVisible("IngameWnd/ProgressSlider"));
    game.Tap("ReviveWnd/ContinueBtn").WatchAd().Wait(1);
    const Game::Json revived = game.State();
    EXPECT_EQ(revived["state"].AsString(), "Run");
    EXPECT_NEAR(revived["z"].AsDouble() / 10 - 0.5, revived["music"].AsDouble(), 0.05);
    EXPECT_TRUE(game.IsVisible("IngameWnd/ProgressSlider"));

    game.Until("ReviveWnd/DiamondText");
    EXPECT_EQ(game.Text("ReviveWnd/DiamondText"), game.Text("IngameWnd/ScoreTxt"));
    EXPECT_FALSE(game.Wait(1.5f).Try("tap ReviveWnd/NoTxt"));
    game.Wait(0.6f).Tap("ReviveWnd/NoTxt").WatchAd().Until("PrepareWnd");

    EXPECT_EQ(game.Windows(), Names{"PrepareWnd"});
    EXPECT_EQ(game.State()["song"].AsInt(), kFirstSong);
    EXPECT_EQ(game.Stored<int>("ReviveTimes"), 1);
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 0);
    EXPECT_EQ(game.StartRun().Text("IngameWnd/ScoreTxt"), "0");
}

}  // namespace
