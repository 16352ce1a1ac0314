/*
 * Takes the character shop through a purchase, a refused purchase, an ad and a switch back, then
 * relaunches to see what was stored.
 */
#include "Driver/Game.h"

namespace {

TEST(ShopWnd, CharactersAreBoughtOnceOrWonByAnAdAndTheChoiceIsKept) {
    Game game({{"DiamondCount", 600}});
    game.ReachPrepareScreen().Open("ShopWnd").Until("ShopWnd/3001/Chosen", 1);

    // 600 less 300 leaves 300, too few for 3010, so the second tap must change nothing.
    game.Tap("ShopWnd/3005/Button").Until("ShopWnd/3005/Chosen", 1).Tap("ShopWnd/3010/Button");  // 300, then 450
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 300);
    EXPECT_TRUE(game.IsVisible("ShopWnd/3005/InUse"));
    EXPECT_EQ(game.Text("ShopWnd/3001/Button/Text"), "Use");

    game.Tap("ShopWnd/3007/Button").CloseAd();
    EXPECT_FALSE(game.IsVisible("ShopWnd/3007/InUse"));
    game.Tap("ShopWnd/3007/Button").WatchAd().Until("ShopWnd/3007/InUse", 0);
    // 3005 is owned by now, so choosing it again is free.
    game.Tap("ShopWnd/SkinsBtn").Tap("ShopWnd/3005/Button");
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 300);

    game.Relaunch().ReachPrepareScreen().Open("ShopWnd").Until("ShopWnd/3005/Chosen", 1);
    EXPECT_EQ(game.Text("ShopWnd/3007/Button/Text"), "Use");
    EXPECT_EQ(game.Text("ShopWnd/3010/Button/Text"), "450");
}

}  // namespace
