/*
 * Checks, for a table of places that offer a reward for an ad, that the reward is paid once when
 * the ad was watched and not at all when it failed, never came or was closed early. Each row is a
 * Placement made of small steps: Reach goes from the prepare screen to the offer, Ask presses it,
 * and Holdings reads the number that the reward changes. One parameterised test takes each row
 * through the same sequence. The game runs inside the test's process, so that steps can also reach
 * its singletons directly.
 */
#include "Data/RewardDataManager.h"
#include "Engine/Host/Deployment.h"
#include "Home/HomeGame.h"
#include "Screens/Menu/NewStoreWnd.h"
#include "Screens/Menu/Stores/StoreItem.h"
#include "Screens/Run/RecommendItem.h"
#include "Screens/Run/RunScreensTest.h"
#include "Screens/Run/SettlementWnd.h"
#include "Services/Ads/AdsManager.h"
#include "Support/Analytics.h"

namespace {

using Step = std::function<void(HomeGame&)>;

/// A place where a screen offers a reward for an ad.
struct Placement {
    // Becomes the name of the test case, so it has to be unique and made of characters that
    // GoogleTest accepts in a name.
    const char* Name;
    AdsType Type;
    Step Reach;  // from the prepare screen
    Step Ask;
    // Read before and after the ads. The test compares the difference, so any number that moves by
    // a known amount will do.
    std::function<int(Game&)> Holdings;  // what the reward adds to
    int Reward = 1;
    const char* RewardLabel = nullptr;  // says what the reward is, where that varies
};

class RewardedAds : public RunScreensTest, public testing::WithParamInterface<Placement> {
public:
    static std::vector<Placement> Placements();

protected:
    static Analytics Tracked(const Game& game) { return {game.DataFolder(), "tracking"}; }

    // The second override names a failure, so it takes the opposite of display.
    static void SetHouseAds(bool load, bool display) {
        Engine::Deployment::Override("HouseAdFill", load ? "1" : "0");
        Engine::Deployment::Override("HouseAdDisplayFailure", display ? "0" : "1");
    }

private:
    static Step Tap(std::string path) {
        return [path](Game& game) { game.TapWhenReady(path, 5); };
    }
    static Step Open(std::string window) {
        return [window](Game& game) { game.Open(window).Wait(0.5f); };
    }
    static Step StoreTab(std::string kind) {
        return [kind](Game& game) { game.Tap("PrepareWnd/SkinBtn").TapWhenReady("NewStoreWnd/" + kind + "Tab"); };
    }
    // The cell is looked up by its item's id and then tapped by its object's name, so the row does
    // not depend on where in the list the item stands.
    static Step TapLook(int id) {
        return [id](Game& game) {
            const auto cells = NewStoreWnd::Instance()->WndObject()->GetAllBelow<StoreItem>();
            const auto cell = std::ranges::find(cells, id, [](const auto& each) { return each->Id(); });
            ASSERT_NE(cell, cells.end());
            game.TapWhenReady("NewStoreWnd/Content/" + (*cell)->Self().Name());
        };
    }
    // The channel and both counters are set before the reload, and the wrapped step runs on the
    // reloaded game.
    static Step OnChannel(std::string channel, Step then) {
        return [channel, then](HomeGame& game) {
            DataManager::SetChannel(channel);
            DataManager::HowManyShowPrepareWnd = DataManager::OpenPrepareWndCount = 3;
            Reload(game);
            then(game);
        };
    }
    // The card belongs to the results window, so the run is finished first. Filling the card again
    // with a fixed type and id makes the row independent of what the game chose to recommend.
    static Step ResultsCard(ERecommendType type, int id) {
        return [type, id](Game& game) {
            Results(game);
            SettlementWnd::Instance()->Control<RecommendItem>("Card1")->InitRecommendItem(type, id);
        };
    }
    // Depends on the holes that the test puts into its track. Without a fall the revive window
    // would not come.
    static void Fall(Game& game) { game.StartRun().Until("ReviveWnd"); }
    static void Results(Game& game) { Finish(game.StartRun().Wait(0.5f), 1000).Wait(1.6f); }

    static std::function<int(Game&)> Stored(std::string key) {
        return [key](Game& game) { return game.Stored<int>(key); };
    }
};

std::vector<Placement> RewardedAds::Placements() {
    using enum AdsType;
    const auto diamonds = Stored("DiamondCount");
    const auto unlocks = Stored("total_song");  // rises each time, also for something that was unlocked before
    // Turns visibility into 1 or 0. A button that disappears once its reward is taken therefore
    // counts as a gain of -1, as in the RainbowHair row.
    const auto shown = [](std::string path) { return [path](Game& game) { return game.IsVisible(path) ? 1 : 0; }; };

    // The rows are built while the tests are registered, before a game runs, so they hold steps
    // for later and no values read from a game. A row without a Reward expects a gain of 1. The 0
    // of ResultsMultiplier is not used, because its label gives the amount.
    return {
        {"Revive", revive, Fall, Tap("ReviveWnd/ContinueBtn"), Stored("ReviveTimes")},
        {"SkipToTheNextSong", clickReviveSkip, Fall, Tap("ReviveWnd/SkipBtn"), [](Game&) { return SongId(); }},
        {"ExtraHair", addLongHair, [](Game&) {}, Tap("PrepareWnd/AddHairBtn"),
         [](Game&) { return Manager().HairCount(); }, 10},
        {"RainbowHair", getChangeHairColor, OnChannel("1024_color", Tap("GuideWnd/OKBtn")),
         Tap("PrepareWnd/ChangHairColorBtn"), shown("PrepareWnd/ChangHairColorBtn"), -1},
        {"ChristmasButton", showChristmasSongs, [](Game&) {}, Tap("PrepareWnd/ChristmasSongBtn"), unlocks, 2},
        {"ChristmasOffer", showChristmasSongs, Open("ChristmasWnd"), Tap("ChristmasWnd/ClickBtn"), unlocks, 2},
        {"SongCard", songlist, Tap("PrepareWnd/SonglistBtn"), Tap("SongListWnd/Song105/adBtn"), unlocks},

        {"DiamondOffer", getDiamond, Open("GetDiamondWnd"), Tap("GetDiamondWnd/AdBtn"), diamonds, 1000},
        {"BoosterDiamonds", getDiamond, OnChannel("1017_booster", Tap("PrepareWnd/DropMenuBtn")),
         Tap("AdsDropWnd/GetDiamondBtn"), diamonds, 1000},
        {"StoreDiamonds", getDiamond, StoreTab("Skin"), Tap("NewStoreWnd/GetDiamondBtn"), diamonds, 1000},

        {"Outfit", skin, StoreTab("Skin"), TapLook(1005), unlocks},
        {"HairStyle", hair, StoreTab("Hair"), TapLook(2004), unlocks},
        {"Accessory", accessorise, StoreTab("Accessories"), TapLook(3003), unlocks},
        {"SkinColour", accessorise, StoreTab("Skincolor"), TapLook(4005), unlocks},
        {"Wings", showWingAds, StoreTab("Wing"), TapLook(5003), Stored("WingId5003_PlayAdNumber")},
        {"ClassicStore", skin, [](Game& game) { game.Open("StoreWnd").Tap("StoreWnd/Content/10"); },
         Tap("StoreWnd/ADSButton"), unlocks},
        {"Character", skin, Open("ShopWnd"), Tap("ShopWnd/3007/Button"), Stored("3007_Actor_IsUnLock")},
        {"LevelReward", levelReward,
         [](Game&) { GameManager::PopReward({.reward_type = 1, .reward_id = 1000, .amount = 70, .adv = 1}); },
         Tap("GetRewardWnd/AdBtn"), diamonds, 70},

        {"RecommendedSong", getRecommend, ResultsCard(ERecommendType::Song, 105), Tap("SettlementWnd/Card1/AdBtn"),
         unlocks},
        {"RecommendedOutfit", getRecommend, ResultsCard(ERecommendType::Skin, 1010), Tap("SettlementWnd/Card1/AdBtn"),
         Stored("SkinId1010_PlayAdNumber")},
        {"ResultsMultiplier", moreTimes, Results, Tap("SettlementWnd/BottomAdbtn"), diamonds, 0,
         "SettlementWnd/BottomAdbtn/DiamondText"},

        {"HomePad", unlockHome, &HomeGame::GoHome,
         [](HomeGame& game) { game.WalkTo(HomeGame::kMiddle).WalkTo(HomeGame::kHearthPad); },
         [](Game& game) { return std::ssize(Tracked(game).Values("home_unlock")); }},
        {"FurnitureStyle", unlockHome, [](HomeGame& game) { game.GoHome().TapSofa(); },
         Tap("HomeSwitchStyle/Style3/AdsBtn"), Stored("HomeId101_3_IsUnLock")},
    };
}

TEST_P(RewardedAds, PayOnceWhenWatchedAndNothingWhenClosedOrFailed) {
    const Placement& placement = GetParam();
    Game::Setup setup = AtLevel(6, HomeGame::Resident({{"is_first_start", 0}, {"HomeId101_IsUnLock", 1}}));
    setup.Notes = TestTrack(9000).Holes(2000, 0, 2).Text();
    // In the same process the test can call AdsManager and the other singletons itself.
    setup.InProcess = true;
    HomeGame game(setup);
    game.ReachPrepareScreen();
    placement.Reach(game);
    game.Wait(1.5f);
    const int before = placement.Holdings(game);
    // Measured from the same starting point throughout, so a late payment for an earlier, failed
    // ad would show up in a later check.
    const auto gain = [&](Game& after) { return placement.Holdings(after) - before; };
    const auto requests = [&] { return Tracked(game).Values("ads_shouldshow", "ads_type"); };
    // Asks once and checks that exactly one request of the placement's type was logged. The
    // expected list is copied before the step, so the earlier requests of this test stay part of
    // the comparison: after two requests, the third ask expects three entries.
    const auto ask = [&]() -> Game& {
        std::vector<std::string> expected = requests();
        expected.push_back(std::to_string(static_cast<int>(placement.Type)));
        placement.Ask(game);
        for (int glance = 0; glance < 50 && requests() != expected; ++glance)  // a pad has to be stood on for a while
            game.Wait(0.1f);
        EXPECT_EQ(requests(), expected);
        return game;
    };

    // One pair of settings serves two failures, in this order: the first ask meets an ad that
    // cannot be displayed, and the second finds none because no new one loads.
    SetHouseAds(false, false);
    EXPECT_EQ(gain(ask().Wait(1.5f)), 0) << "the ad could not be displayed";
    EXPECT_EQ(gain(ask().Wait(5)), 0) << "no ad came";
    SetHouseAds(true, true);
    EXPECT_EQ(gain(ask().CloseAd().Wait(1.5f)), 0) << "the ad was closed early";
    ask().Until("HouseAd");
    // The label is read while the ad is up, before the reward is paid, because the promised amount
    // can differ from run to run.
    const int reward = placement.RewardLabel ? std::stoi(game.Text(placement.RewardLabel)) : placement.Reward;
    EXPECT_EQ(gain(game.WatchAd().Wait(3)), reward);

    // Same type, but asked for under another name, so the placement must not take the reward as
    // its own. For a diamond offer the gain stays at 1000 and does not become 2000.
    AdsManager::instance->TryShowRewardAds(placement.Type, "Elsewhere");
    EXPECT_EQ(gain(game.WatchAd().Wait(1)), reward) << "an ad that another screen asked for";
}

INSTANTIATE_TEST_SUITE_P(, RewardedAds, testing::ValuesIn(RewardedAds::Placements()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
