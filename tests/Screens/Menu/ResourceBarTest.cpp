/*
 * Watches the diamond counter in the resource bar, first as a display that counts towards the
 * balance and then as a hidden button that opens a console after eight quick taps.
 */
#include "Data/DataManager.h"
#include "Driver/Game.h"

namespace {

constexpr const char* kDiamonds = "UIRoot/UIResourceBar/diamondvalue";

TEST(ResourceBar, CountsToTheLatestBalance) {
    Game game({.Stored = {{"DiamondCount", 120}}, .InProcess = true});
    EXPECT_EQ(game.ReachPrepareScreen().Text(kDiamonds), "120");

    DataManager::DiamondCount = 5000;
    const int onTheWay = std::stoi(game.Wait(0.3f).Text(kDiamonds));
    // Changes the balance while the display is still counting up to 5000. The count has to drop
    // that target and settle on 1120.
    DataManager::DiamondCount = 1120;

    EXPECT_GT(onTheWay, 120);
    EXPECT_LT(onTheWay, 5000);
    EXPECT_EQ(game.Wait(1.1f).Text(kDiamonds), "1120");
}

TEST(ResourceBar, EightQuickTapsOnTheDiamondsOpenTheConsole) {
    // Seven gaps make eight taps. In the third case the slow tap counts as the first of a new
    // series that reaches just four; in the last, seven quick taps follow it and complete the
    // eight.
    const struct {
        std::vector<float> Gaps;  // seconds before each tap after the first
        bool Opens;
    } cases[] = {
        {std::vector<float>(7, 0.9f), true},
        {std::vector<float>(6, 0.9f), false},
        {{0.9f, 0.9f, 0.9f, 1.2f, 0.9f, 0.9f, 0.9f}, false},  // the count starts again at the slow tap
        {{0.9f, 0.9f, 0.9f, 1.2f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}, true},
    };
    Game game;
    game.ReachPrepareScreen().Wait(2);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Gaps.size());
        game.Tap(kDiamonds);
        for (const float gap : each.Gaps)
            game.Wait(gap).Tap(kDiamonds);

        EXPECT_EQ(game.Wait(0.5f).IsVisible("CheatWnd2"), each.Opens);
        // Closes the console so that the next case starts without it.
        if (each.Opens)
            game.Tap("CheatWnd2/Button1").Wait(0.5f);
        // Longer than the 1.2 s that breaks a series, so taps left over from one case do not count
        // in the next.
        game.Wait(2);
    }
}

}  // namespace
