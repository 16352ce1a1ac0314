#include "Driver/Game.h"

#include <random>

namespace {

using std::chrono::microseconds;

constexpr int kDiamonds = 5000;
constexpr int kBlows = 6;                 // for each purchase, before it is let through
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

class KilledPurchases : public testing::Test {
protected:
    bool Owns(const Purchase& purchase) { return m_game.Stored<int>(purchase.Unlock) == 1; }

    /// Every price is paid with its unlock and no unlock is had without its price.
    void ExpectWhole(const std::string& moment) {
        int spent = 0;
        for (const Purchase& purchase : kPurchases)
            spent += Owns(purchase) ? purchase.Price : 0;
        EXPECT_EQ(m_game.Stored<int>("DiamondCount"), kDiamonds - spent) << moment;
    }

    Game m_game{{{"DiamondCount", kDiamonds}}};
    std::mt19937 m_random{5};
};

TEST_F(KilledPurchases, EveryCompletedPurchaseIsWholeAfterABlowAtAnyMoment) {
    for (const Purchase& purchase : kPurchases) {
        for (int blow = 0; blow <= kBlows && !Owns(purchase); ++blow) {
            m_game.ReachPrepareScreen().TapWhenReady("PrepareWnd/" + purchase.Window).Wait(0.6f);
            std::vector<std::string> steps = purchase.Buy;
            steps.insert(steps.end(), kFramesAfter, "wait 0.016");
            if (blow == kBlows) {  // let the last one through
                for (const std::string& step : steps)
                    m_game.Do(step);
                m_game.Relaunch();
                ASSERT_TRUE(Owns(purchase)) << purchase.Unlock;
                ExpectWhole(purchase.Unlock + " completed");
                break;
            }

            // After one of the steps that buy or one of the frames after them, or within the next.
            const std::size_t answersFirst = std::uniform_int_distribution<std::size_t>(0, steps.size() - 1)(m_random);
            const microseconds after{std::uniform_int_distribution(0, 3000)(m_random)};
            const std::vector<Game::Json> answered = m_game.KillDuring(steps, answersFirst, after);
            const std::string moment = fmt::format("{} killed after {} of {} steps, {} µs", purchase.Unlock,
                                                   answered.size(), steps.size(), after.count());
            const bool completed = answered.size() >= purchase.Buy.size() + kSettled &&
                                   std::all_of(answered.begin(), answered.begin() + purchase.Buy.size(),
                                               [](const Game::Json& answer) { return answer["ok"].AsBool(); });
            if (completed)
                EXPECT_TRUE(Owns(purchase)) << moment;
            if (purchase.Paid > 0 && Owns(purchase))
                EXPECT_GE(answered.size(), purchase.Paid) << moment << ": the ad had not ended";
            ExpectWhole(moment);
        }
    }
    m_game.ReachPrepareScreen().StartRun();
}

}  // namespace
