/*
 * Furnishes the first room pad by pad with a fixed sum of hair currency, then leaves, relaunches
 * and comes back to see that pieces, styles and money were kept. The balance is checked along the
 * way, so the order of purchases matters.
 */
#include "Home/HomeGame.h"

namespace {

TEST(HomeJourney, FromTheLastChapterToAFinishedRoomAndBack) {
    HomeGame game({.Stored = {{"UnlockedSongsCount", 6}, {"HairCurrencyCount", 155}}});
    game.Until("StoryWnd").Tap("StoryWnd/SkipBtn").Until("HomeWnd/GuideHole1");
    EXPECT_FALSE(game.Try("tap HomeWnd/LeaveBtn"));
    game.TapWhenReady("HomeWnd/Guide1Button");
    EXPECT_EQ(game.Text("HomeWnd/FurnitureUnlockCount"), "0/4");

    game.WalkTo(HomeGame::kSofaPad).Until("HomeSwitchStyle", 4).Wait(0.4f);
    // The sofa takes 20 of the 155, and its second style another 30.
    EXPECT_EQ(game.Text("HomeWnd/HairCurrencyText"), "135");
    game.Tap("HomeSwitchStyle/Style2/DiaBtn");
    EXPECT_EQ(game.Text("HomeWnd/HairCurrencyText"), "105");

    game.WalkTo(HomeGame::kHearthPad).WatchAd().TapWhenReady("HomeSwitchStyle/CloseBtn");
    game.WalkTo(HomeGame::kMiddle).WalkTo(HomeGame::kFront).WalkTo(HomeGame::kTablePad);
    game.TapWhenReady("HomeSwitchStyle/CloseBtn");
    // The popup belongs to the fourth piece, so it must not show after the third.
    EXPECT_FALSE(game.IsVisible("PopupWnd"));
    game.WalkTo(HomeGame::kCornerPad).TapWhenReady("PopupWnd/ContinueBtn").TapWhenReady("HomeSwitchStyle/CloseBtn");
    EXPECT_EQ(game.Windows(), std::vector<std::string>{"HomeWnd"});

    // Relaunching during a run means that what the home shows next comes from storage.
    game.Tap("HomeWnd/LeaveBtn").ReachPrepareScreen().StartRun().Relaunch();

    game.GoHome();
    EXPECT_EQ(game.Text("HomeWnd/FurnitureUnlockCount"), "4/4");
    // Of the 105 left after the sofa, the other pieces took 100; the ad paid its part.
    EXPECT_EQ(game.Text("HomeWnd/HairCurrencyText"), "5");
    EXPECT_FALSE(game.IsVisible("PopupWnd"));
    EXPECT_TRUE(game.IsVisible("HomeWnd/GuideHole2"));
    game.TapSofa();
    EXPECT_FALSE(game.IsVisible("HomeWnd/GuideHole2"));
    EXPECT_TRUE(game.IsVisible("HomeSwitchStyle/Style2/SelectedBtn"));
    EXPECT_TRUE(game.IsVisible("HomeSwitchStyle/Style1/UseBtn"));
}

}  // namespace
