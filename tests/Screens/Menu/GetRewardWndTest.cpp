/*
 * Offers rewards through GameManager::PopReward and follows what the pop-up shows, what its
 * buttons grant and which window comes next. Some tests offer on the prepare screen, where closing
 * leads straight back. Those that begin with Results() play a short run first, and from there the
 * way on leads through the store to the next song. Balances and equipped items are read from the
 * stored data, so a reward that is merely displayed does not pass.
 */
#include "Screens/Menu/GetRewardWnd.h"

#include "Data/ActorDataManager.h"
#include "Data/LookTables.h"
#include "Screens/Menu/NewStoreWnd.h"
#include "Screens/Run/RunScreensTest.h"
#include "Support/Analytics.h"

#include <gmock/gmock.h>

namespace {

class GetRewardWndTest : public RunScreensTest {
protected:
    Game& Results(int level) { return Finish(Start(TestTrack(60000), AtLevel(level)).Wait(2), 1000).Wait(2); }

    // Every offer carries an amount of 70, but the cases below expect it to be paid for type 1
    // alone.
    static void Offer(int type, int id, int adv = 0, int popwndtype = 0) {
        GameManager::PopReward(
            {.reward_type = type, .reward_id = id, .amount = 70, .adv = adv, .popwndtype = popwndtype});
    }
};

TEST_F(GetRewardWndTest, EachKindOfRewardIsShownAndGrantedWithoutAResultsScreen) {
    Game& game = Prepare(TestTrack(60000), AtLevel(6));
    const struct {
        int Type, Id;
        const char* View;
        const char* Equipped;  // the setting that takes the id
        // The expected change of the balance, not its total.
        int Diamonds;
    } cases[] = {
        {1, 1000, "DiamondContent", nullptr, 70},      {2, 1002, "Stage", "PlayerSkinID", 0},
        {2, 1002, "DiamondContent", nullptr, 500},  // owned by now
        {3, 2003, "CloseupRawImg", "PlayerHairID", 0}, {4, 3002, "CloseupRawImg", "PlayerAccessoriseID", 0},
        {6, 5002, "Stage", "PlayerWingID", 0},         {2, 1999, "Stage", nullptr, 0},  // in no table
    };
    // The cases share one game and build on each other: 1002 is granted as an outfit first, and
    // offered again it turns into 500 diamonds.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Id);
        const int before = Diamonds();
        Offer(each.Type, each.Id);
        EXPECT_TRUE(game.IsVisible(std::string("GetRewardWnd/") + each.View));
        // These offers leave adv at 0, so they can be taken without an ad.
        EXPECT_FALSE(game.IsVisible("GetRewardWnd/AdBtn"));

        game.Wait(0.1f).Tap("GetRewardWnd/GetBtn");

        EXPECT_EQ(game.Windows(), std::vector<std::string>{"PrepareWnd"});
        EXPECT_EQ(Diamonds() - before, each.Diamonds);
        // Diamonds and the id that is in no table equip nothing, so there is no setting to
        // compare.
        if (each.Equipped)
            EXPECT_EQ(game.Stored<int>(each.Equipped), each.Id);
    }
    EXPECT_EQ(Manager().GetPlayerPropertyCount(EItemPropertyType::Coin), 10);
    // The wings must also hang on the character in the scene, not just be stored as worn.
    EXPECT_TRUE(game.IsVisible("CharacterChanger_01/Wing5002"));
}

TEST_F(GetRewardWndTest, ARewardBuiltIntoAnOpenPopUpPaysOnce) {
    Game& game = Prepare(TestTrack(60000), AtLevel(6));
    Offer(1, 1000);
    Offer(1, 1000);

    game.Tap("GetRewardWnd/GetBtn").Wait(0.1f);

    // Both offers carry 70, so a balance of 140 would mean that each had paid.
    EXPECT_EQ(Diamonds(), 70);
    EXPECT_FALSE(GetRewardWnd::Exist());
}

TEST_F(GetRewardWndTest, ALevelsWingsTakeAWholeAdAndLeadThroughTheStoreToTheNextSong) {
    Game& game = Results(6);
    Offer(6, 5001, 1, 1);
    EXPECT_EQ(game.Text("GetRewardWnd/SkillCountText"), "+ 2s");
    EXPECT_FALSE(game.IsVisible("GetRewardWnd/CloseBtn"));

    // An ad closed early grants nothing but leaves the pop-up usable, so the same button can be
    // tapped again.
    game.Tap("GetRewardWnd/AdBtn").CloseAd();
    EXPECT_FALSE(WingsDataManager::Instance().GetItem(5001)->IsUnLock());
    game.Tap("GetRewardWnd/AdBtn").WatchAd();

    // Taking the wings replaces the results with the store, opened on the tab of the wings.
    // Closing the store then moves on to the next song.
    EXPECT_EQ(game.Windows(), std::vector<std::string>{"NewStoreWnd"});
    EXPECT_TRUE(game.IsVisible("NewStoreWnd/WingTab/Selected"));
    EXPECT_EQ(DataManager::PlayerWingID.Get(), 5001);
    game.Tap("NewStoreWnd/CloseButton").Until("PrepareWnd");
    EXPECT_EQ(SongId(), kSecondSong);
}

TEST_F(GetRewardWndTest, TheLevelThatAGatesLookRaisesGetsAPopUpOfItsOwn) {
    Game& game = Results(1);
    Offer(3, 2003);

    game.Tap("GetRewardWnd/GetBtn").Wait(0.1f);

    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(DataManager::PlayerHairID.Get(), 2003);
    // The first offer had adv at 0 and so no ad button. Seeing one here shows that this is a
    // second pop-up, raised by the step from level 1 to 2.
    ASSERT_TRUE(game.IsVisible("GetRewardWnd/AdBtn"));
    // Reads the outfit from the pop-up instead of naming an id, so the checks below follow
    // whatever the level reward is.
    const SkinData& outfit = *SkinDataManager::Instance().GetItem(GetRewardWnd::Instance()->RewardData.reward_id);

    // Declining must leave the outfit locked yet remember that it was shown as a level reward.
    game.TapWhenReady("GetRewardWnd/CloseBtn").Tap("NewStoreWnd/CloseButton").Until("PrepareWnd");
    EXPECT_FALSE(outfit.IsUnLock());
    EXPECT_TRUE(outfit.IsShowLevelReward());
    EXPECT_EQ(Diamonds(), 40);
}

TEST_F(GetRewardWndTest, DecliningIsReportedAfterThePlayersFirstTwoRunsOnly) {
    Game& game = Prepare(TestTrack(60000), AtLevel(6));
    for (const int runs : {1, 2, 3}) {
        // Sets the counter by hand, which spares the test three complete runs.
        DataManager::OpenSettlementWndTimes = runs;
        Offer(1, 1000);
        game.TapWhenReady("GetRewardWnd/CloseBtn").Wait(0.1f);
    }

    std::vector<std::string> buttons;
    for (const std::string& click : Analytics(game.DataFolder(), "cloud").Values("button_click")) {
        if (click.find("SettlementWnd") != click.npos)
            buttons.push_back(Game::Json::Parse(click).value()["button_id"].AsString());
    }
    // One entry each for run counts 1 and 2. The third decline must add none.
    EXPECT_THAT(buttons, testing::ElementsAre("011", "013"));
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(GetRewardWndTest, ACharacterIsPaidForOnce) {
    Game& game = Prepare(TestTrack(60000), AtLevel(6, {.Stored = {{"DiamondCount", 700}}})).Open("GetRewardWnd");
    const auto window = GetRewardWnd::Instance();
    window->SetActorData(ActorDataManager::Instance().GetItem(3005));

    // Calls the handler twice with no frame in between, like two taps before the window has gone.
    // The price is 300, so paying twice would leave 100 instead of 400.
    window->OnDiamondBtn();
    window->OnDiamondBtn();

    EXPECT_EQ(Diamonds(), 400);
    EXPECT_EQ(ActorDataManager::Instance().PlayerIdInUse(), 3005);
    EXPECT_FALSE(game.IsVisible("GetRewardWnd"));
}

}  // namespace
