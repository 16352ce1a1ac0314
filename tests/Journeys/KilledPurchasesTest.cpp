#include "Driver/Game.h"

#include <random>

namespace {

using std::chrono::microseconds;

constexpr int kDiamonds = 5000;
constexpr int kBlows = 5;                 // for each purchase, each on a game of its own
constexpr std::size_t kFramesAfter = 12;  // in which a blow may land after the last step
// Frames after its last step by which a purchase is complete. An ad's reward comes a frame or two after the ad.
constexpr std::size_t kSettled = 5;

struct Purchase {
    std::string Unlock;  // its entry in the settings store
    int Price = 0;       // in diamonds; none for one that an ad pays
    std::string Window;  // the way to it from the prepare screen
    std::vector<std::string> Buy;
    std::size_t Paid = 0;  // the step after which the price is paid, for one that an ad pays
};

// 104 costs 300 diamonds and 105 an ad; outfit 1002 costs 250 and wings 5001 400.
const std::vector<Purchase> kPurchases = {
    {.Unlock = "104_IsUnLock", .Price = 300, .Window = "SonglistBtn", .Buy = {"tap SongListWnd/Song104/diamondBtn"}},
    {.Unlock = "SkinId1002_IsUnLock",
     .Price = 250,
     .Window = "SkinBtn",
     .Buy = {"tap NewStoreWnd/Content/2", "wait 0.1", "tap NewStoreWnd/Content/2"}},
    {.Unlock = "WingId5001_IsUnLock",
     .Price = 400,
     .Window = "SkinBtn",
     .Buy = {"tap NewStoreWnd/WingTab", "wait 0.1", "tap NewStoreWnd/Content/1", "wait 0.1",
             "tap NewStoreWnd/Content/1"}},
    {.Unlock = "105_IsUnLock",
     .Window = "SonglistBtn",
     .Buy = {"tap SongListWnd/Song105/adBtn", "until HouseAd", "until HouseAd/Claim 8", "tap HouseAd/Claim"},
     .Paid = 3},
};

bool Owns(Game& game, const Purchase& purchase) {
    return game.Stored<int>(purchase.Unlock) == 1;
}

/// The price is paid with the unlock, or neither is.
void ExpectWhole(Game& game, const Purchase& purchase, const std::string& moment) {
    EXPECT_EQ(game.Stored<int>("DiamondCount"), kDiamonds - (Owns(game, purchase) ? purchase.Price : 0)) << moment;
}

Game& ReachShop(Game& game, const Purchase& purchase) {
    return game.ReachPrepareScreen().TapWhenReady("PrepareWnd/" + purchase.Window).Wait(0.6f);
}

class KilledPurchase : public testing::TestWithParam<Purchase> {};

TEST_P(KilledPurchase, IsWholeAfterABlowAtAnyMomentAndKeptOnceCompleted) {
    const Purchase& purchase = GetParam();
    std::mt19937 random(5);
    std::vector<std::string> steps = purchase.Buy;
    steps.insert(steps.end(), kFramesAfter, "wait 0.016");
    for (int blow = 0; blow < kBlows; ++blow) {
        Game game({{"DiamondCount", kDiamonds}});
        ReachShop(game, purchase);
        // During one of the steps that buy or the frames just after them.
        const std::size_t answersFirst = std::uniform_int_distribution<std::size_t>(0, purchase.Buy.size())(random);
        const microseconds after{std::uniform_int_distribution(0, 3000)(random)};
        const std::vector<Game::Json> answered = game.KillDuring(steps, answersFirst, after);
        const std::string moment = fmt::format("{} killed after {} of {} steps, {} µs", purchase.Unlock,
                                               answered.size(), steps.size(), after.count());
        const bool completed = answered.size() >= purchase.Buy.size() + kSettled &&
                               std::all_of(answered.begin(), answered.begin() + purchase.Buy.size(),
                                           [](const Game::Json& answer) { return answer["ok"].AsBool(); });
        if (completed)
            EXPECT_TRUE(Owns(game, purchase)) << moment;
        if (purchase.Paid > 0 && Owns(game, purchase))
            EXPECT_GE(answered.size(), purchase.Paid) << moment << ": the ad had not ended";
        ExpectWhole(game, purchase, moment);
        game.ReachPrepareScreen();
    }

    // One let through is kept.
    Game game({{"DiamondCount", kDiamonds}});
    ReachShop(game, purchase);
    for (const std::string& step : steps)
        game.Do(step);
    game.Relaunch();
    EXPECT_TRUE(Owns(game, purchase)) << purchase.Unlock;
    ExpectWhole(game, purchase, purchase.Unlock + " let through");
}

INSTANTIATE_TEST_SUITE_P(, KilledPurchase, testing::ValuesIn(kPurchases), [](const auto& purchase) {
    return purchase.param.Unlock.substr(0, purchase.param.Unlock.find('_'));
});

}  // namespace
