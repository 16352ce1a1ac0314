#include "Data/DataManager.h"
#include "Driver/Game.h"

namespace {

constexpr const char* kDiamonds = "UIRoot/UIResourceBar/diamondvalue";

TEST(ResourceBar, CountsToTheLatestBalance) {
    Game game({.Stored = {{"DiamondCount", 120}}, .InProcess = true});
    EXPECT_EQ(game.ReachPrepareScreen().Text(kDiamonds), "120");

    DataManager::DiamondCount = 5000;
    const int onTheWay = std::stoi(game.Wait(0.3f).Text(kDiamonds));
    DataManager::DiamondCount = 1120;

    EXPECT_GT(onTheWay, 120);
    EXPECT_LT(onTheWay, 5000);
    EXPECT_EQ(game.Wait(1.1f).Text(kDiamonds), "1120");
}

}  // namespace
