/*
 * Ends runs on the spot and checks the results screen: what it shows, what it pays, and where each
 * exit leads. Most cases go through Running, which starts a run at a chosen level, and then
 * Finish, which sets score and stars and opens the window. Amounts are shown first and credited
 * when the player leaves, so the tests compare diamonds and level before and after an exit.
 * Recommendation cards, level rewards, the wings store and the hard twin of the window build on
 * the same steps.
 */
#include "Screens/Run/SettlementWnd.h"
#include "Data/LookTables.h"
#include "Data/SongDataManager.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Screens/Run/Hell_NewStyleSettlementWnd.h"
#include "Screens/Run/RecommendItem.h"
#include "Screens/Run/RecommendManager.h"
#include "Screens/Run/RotateArrow.h"
#include "Screens/Run/RunScreensTest.h"

namespace {

constexpr int kQuietLevel = 6;  // the next one brings no reward

class SettlementWndTest : public RunScreensTest {
protected:
    // The long track keeps the run going until the test itself ends it. The default level is
    // chosen so that no level reward gets in the way.
    Game& Running(int level = kQuietLevel, Game::Setup setup = {}) {
        return Start(TestTrack(60000), AtLevel(level, std::move(setup))).Wait(2);
    }

    /// The results of a run that pays 40 diamonds, once they take taps.
    Game& Results(int level = kQuietLevel, Game::Setup setup = {}) {
        return Finish(Running(level, std::move(setup)), 1000).Wait(1.6f);
    }

    // Replaces whatever the recommendation put on the card, so a test knows its content. The
    // settlement window has to be open already.
    static void PutOnCard(const char* card, ERecommendType type, int id) {
        SettlementWnd::Instance()->Control<RecommendItem>(card)->InitRecommendItem(type, id);
    }

    // Returns the live table row, so setters change what the game sees. The id must exist, because
    // the lookup result is dereferenced directly.
    static SkinData& Outfit(int id) { return *SkinDataManager::Instance().GetItem(id); }

    // The look tables are separate types; the auto parameter accepts each one that offers
    // GetAllItem.
    static void UnlockAll(const auto& table) {
        for (auto* row : table.GetAllItem())
            row->SetIsUnLock(true);
    }
};

TEST_F(SettlementWndTest, TheScoreIsPaidOutWithItsMultipleAndTheLooksBonus) {
    Game& game = Running();
    DataManager::PlayerSkinID = 1006;  // 10 % more coins
    Manager().multiple = 12;

    Finish(game, 1000).Wait(2);

    // The score is 1000 x 12 = 12000. At 40 diamonds per 1000 points that is 480, and the look's
    // 10 % makes it 528; HairText keeps the 480 without the bonus.
    for (const auto& [label, text] : std::map<std::string, std::string>{{"ScoreText", "2640"},
                                                                        {"ScoreArea/HairText", "480"},
                                                                        {"ScoreArea/DiamondText", "528"},
                                                                        {"DiamondTxt", "528"},
                                                                        {"HairCurrencyText", "96"}})
        EXPECT_EQ(game.Text("SettlementWnd/" + label), text) << label;
    EXPECT_EQ(Manager().CurrentSongData()->BestScore(), 12000);
    EXPECT_EQ(DataManager::HairCurrencyCount.Get(), 96);
    // The 528 diamonds are on display but not yet credited, as no exit has been taken. The hair
    // currency is already booked.
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(SettlementWndTest, AWorseRunTakesNothingAway) {
    Game& game = Running(kQuietLevel, {.Stored = {{"101_StarNum", 3}, {"101_BestScore", 5000}, {"StarCount", 3}}});

    Finish(game, 1000, 2).Until("SettlementWnd/FailedText");

    // The run brought 1000 points and two stars against a stored 5000 and three, so each stored
    // value has to keep its higher figure.
    EXPECT_EQ(Manager().CurrentSongData()->StarNum(), 3);
    EXPECT_EQ(Manager().CurrentSongData()->BestScore(), 5000);
    EXPECT_EQ(DataManager::StarCount.Get(), 3);
}

TEST_F(SettlementWndTest, EveryWayOutPaysOnce) {
    Game& game = Running(kQuietLevel, {.Config = {kNoAds}});
    const struct {
        const char* Control;
        // Playing a song from a card pays the diamonds but leaves the level as it was.
        int LevelsGained;
    } ways[] = {{"GetBounsBtn", 1}, {"NoTxt", 1}, {"Card1/PlayBtn", 0}};

    for (const auto& [control, levelsGained] : ways) {
        // Read anew in each pass because the balance carries over: 0, 40, 80, and 120 after the
        // last way.
        const int diamonds = Diamonds();
        const int level = Level();
        Finish(game, 1000).Wait(1.6f);
        PutOnCard("Card1", ERecommendType::Song, kFirstSong);

        game.Tap(std::string("SettlementWnd/") + control);
        // Once one exit is taken, taps on the others must add nothing. Try is used because such a
        // tap may find its button blocked.
        for (const char* other : {"GetBounsBtn", "NoTxt", "BottomAdbtn"})
            game.Try(std::string("tap SettlementWnd/") + other);
        game.ReachPrepareScreen();

        EXPECT_EQ(Diamonds(), diamonds + 40) << control;
        EXPECT_EQ(Level(), level + levelsGained) << control;
    }
}

TEST_F(SettlementWndTest, AWholeAdPaysWhatTheButtonShowed) {
    Game& game = Results();

    game.Tap("SettlementWnd/BottomAdbtn").CloseAd();
    EXPECT_EQ(Diamonds(), 0);

    game.Tap("SettlementWnd/BottomAdbtn");
    const int shown = std::stoi(game.Text("SettlementWnd/BottomAdbtn/DiamondText"));
    // The 40 diamonds of the run are part of the figure on the button, so the window adds the
    // rest: with 240 on the button it says +200.
    EXPECT_EQ(game.WatchAd().Text("SettlementWnd/AddDiamond"), fmt::format("+{}", shown - 40));
    game.Until("PrepareWnd");
    EXPECT_EQ(Diamonds(), shown);
    // The lowest multiple of the arrow's zones is 4, which makes 160 the least a whole ad can pay.
    EXPECT_GE(shown, 4 * 40);
}

TEST_F(SettlementWndTest, TheTimeLimitOfTheBlockerDoesNotFreeATakenScreen) {
    // With the 0.1 s spent in Finish, the tap comes 4.8 s after opening and the checks at 5.1 s.
    Game& game = Finish(Running(kQuietLevel, {.Config = {kNoAds}}), 1000).Wait(4.7f);

    game.Tap("SettlementWnd/GetBounsBtn").Wait(0.3f);

    EXPECT_TRUE(game.IsVisible("SettlementWnd"));
    EXPECT_FALSE(game.Try("tap SettlementWnd/NoTxt"));
}

TEST_F(SettlementWndTest, ALevelRewardOfDiamondsStillLeadsToTheNextSong) {
    Game& game = Results(5);
    // With every look unlocked there is none left to give, so the reward for going from level 5 to
    // 6 comes in diamonds.
    UnlockAll(SkinDataManager::Instance());
    UnlockAll(HairDataManager::Instance());
    UnlockAll(AccessoriesDataManager::Instance());
    UnlockAll(WingsDataManager::Instance());

    game.Tap("SettlementWnd/GetBounsBtn").TapWhenReady("GetRewardWnd/CloseBtn").Until("PrepareWnd");

    EXPECT_EQ(SongId(), kSecondSong);
    EXPECT_EQ(Level(), 6);
}

TEST_F(SettlementWndTest, AGateLookIsGivenOnItsSecondShowingAndTheResultsStay) {
    Game& game = Running();
    // One showing is already on record, which makes the one after this run the second.
    Outfit(1002).SetDoorRewardShowNumber(1);
    Manager().DoorRewardStruct = {&Outfit(1002), 1};

    Finish(game, 1000).TapWhenReady("GetRewardWnd/AdBtn").WatchAd().Wait(3);
    EXPECT_TRUE(Outfit(1002).IsUnLock());
    // The reward window has closed by itself and the results are still there, waiting for an exit.
    EXPECT_EQ(game.Windows(), std::vector<std::string>{"SettlementWnd"});

    game.Tap("SettlementWnd/GetBounsBtn").Until("PrepareWnd");
    EXPECT_EQ(Level(), kQuietLevel + 1);
    EXPECT_EQ(Diamonds(), 40);
}

TEST_F(SettlementWndTest, WingsLeadThroughTheStoreOnceADay) {
    Game& game = Running(kQuietLevel, {.Config = {kNoAds}});
    Manager().FirstGetWing = true;

    Finish(game, 1000);
    // The store comes first; the results appear once it is closed.
    EXPECT_FALSE(game.IsVisible("SettlementWnd"));
    game.TapWhenReady("NewStoreWnd/CloseButton").Until("SettlementWnd/VictoryText");

    game.TapWhenReady("SettlementWnd/NoTxt").ReachPrepareScreen();
    // Setting the flag again shows that something other than the flag holds the store back the
    // second time on the same day.
    Manager().FirstGetWing = true;
    EXPECT_FALSE(Finish(game, 1000).IsVisible("NewStoreWnd"));
}

TEST_F(SettlementWndTest, TheLevelBarShowsTheBlockOfFive) {
    Game& game = Running(kQuietLevel, {.Config = {kNoAds}});

    // A block starts at 1, 6, 11 and so on, and slots up to the level count as reached. Level 5
    // still fills the first block, while level 7 shows 6 to 10 with two reached.
    for (const auto& [level, slots] :
         std::map<int, std::string>{{3, "[1][2][3]45"}, {5, "[1][2][3][4][5]"}, {7, "[6][7]8910"}}) {
        DataManager::PlayerLevel = level;
        Finish(game, 0).Wait(0.5f);
        std::string shown;
        for (int slot = 0; slot < 5; ++slot) {
            const std::string path = fmt::format("SettlementWnd/Slot{}/", slot);
            const std::string number = game.Text(path + "Number");
            shown += game.IsVisible(path + "Reached") ? "[" + number + "]" : number;
        }
        EXPECT_EQ(shown, slots);
        // Closing without an exit leaves level and diamonds alone and lets the next pass open a
        // fresh window.
        SettlementWnd::CloseIfOpen();
    }
}

TEST(RotateArrow, ZonesPartAtTheirOuterEdges) {
    const std::tuple<float, int, int> cases[] = {{-270, 0, 4}, {-205, 0, 4}, {-204, 1, 6}, {-70, 1, 6}, {-69, 2, 8},
                                                 {0, 2, 8},    {70, 3, 6},   {204, 3, 6},  {205, 4, 4}};
    // An edge belongs to the zone farther from the centre: -70 and 70 still give 6, while -69
    // gives 8. In the same way -205 and 205 give 4, and one unit further in gives 6.
    for (const auto& [x, index, magnification] : cases) {
        EXPECT_EQ(RotateArrow::ZoneAt(x).Index, index) << x;
        EXPECT_EQ(RotateArrow::ZoneAt(x).Magnification, magnification) << x;
    }
}

TEST_F(SettlementWndTest, AnOutfitIsRecommendedThreeTimesAndLockedSongsFillUp) {
    Game& game = Running(kQuietLevel, {.Config = {kNoAds}});
    UnlockAll(SkinDataManager::Instance());
    // This leaves exactly one outfit to recommend, so an O in the result can stand for no other.
    Outfit(1002).SetIsUnLock(false);

    // The first three showings spend the outfit's turns, and on the fourth a locked song takes its
    // place. A lower-case u would reveal a song the player already owns.
    for (const std::string expected : {"OLL", "OLL", "OLL", "LLL"}) {
        Finish(game, 0);
        std::string cards;
        for (const auto [type, id] : RecommendManager::Instance->GetRecommendContent())
            cards += type == ERecommendType::Skin                          ? 'O'
                     : SongDataManager::Instance().GetItem(id)->IsUnLock() ? 'u'
                                                                           : 'L';
        EXPECT_EQ(cards, expected);
        SettlementWnd::CloseIfOpen();
        game.Wait(0.1f);
    }
}

TEST_F(SettlementWndTest, ASongCardShowsItsPriceAndChargesItOnceEvenOnTwoCards) {
    Game& game = Results(kQuietLevel, {.Stored = {{"DiamondCount", 5000}}});
    const SongData& song = *SongDataManager::Instance().GetSongsByType(DIAMOND).back();
    PutOnCard("Card1", ERecommendType::Song, song.SongId);
    PutOnCard("Card2", ERecommendType::Song, song.SongId);
    EXPECT_EQ(game.Text("SettlementWnd/Card1/DiaBtn/Text"), std::to_string(song.UnlockNum));

    game.Tap("SettlementWnd/Card1/DiaBtn");
    EXPECT_FALSE(game.IsVisible("SettlementWnd/Card1/DiaBtn"));
    // The second card was filled before the purchase and still has its price button. Tapping it
    // must not charge again, and its play button then leaves the screen.
    game.Tap("SettlementWnd/Card2/DiaBtn").Tap("SettlementWnd/Card2/PlayBtn").Until("PrepareWnd");

    // One price is taken off and the run's 40 diamonds are added on leaving; a second charge would
    // show up here.
    EXPECT_EQ(Diamonds(), 5000 - song.UnlockNum + 40);
    EXPECT_EQ(SongId(), song.SongId);
}

TEST_F(SettlementWndTest, AnOutfitCardCountsOnFromTheAdsAlreadyWatched) {
    Game& game = Results();
    // One of three ads is already on record, so two more complete the outfit.
    Outfit(1010).SetPlayAdNumber(1);
    PutOnCard("Card1", ERecommendType::Skin, 1010);
    EXPECT_EQ(game.Text("SettlementWnd/Card1/AdBtn/Text"), "1/3");

    EXPECT_EQ(game.Tap("SettlementWnd/Card1/AdBtn").WatchAd().Text("SettlementWnd/Card1/AdBtn/Text"), "2/3");
    game.Tap("SettlementWnd/Card1/AdBtn").WatchAd();

    EXPECT_TRUE(Outfit(1010).IsUnLock());
    // The last ad does more than unlock the outfit: the player is wearing it at once.
    EXPECT_EQ(DataManager::PlayerSkinID.Get(), 1010);
    EXPECT_FALSE(game.IsVisible("SettlementWnd/Card1/AdBtn"));
}

TEST_F(SettlementWndTest, ACardShowsItsPictureAtThePicturesOwnSize) {
    Results();
    const std::pair<ERecommendType, int> cards[] = {{ERecommendType::Song, kSecondSong}, {ERecommendType::Skin, 1010}};
    for (const auto& [type, id] : cards) {
        PutOnCard("Card2", type, id);
        const auto picture = SettlementWnd::Instance()->Control<Engine::Image>("Card2/Img");
        // Songs and outfits bring pictures of different kinds into the same control, so its
        // rectangle has to be set again for each.
        EXPECT_EQ(picture->Self().Require<Engine::RectTransform>().Size(), picture->GetSprite()->Size()) << id;
    }
}

TEST_F(SettlementWndTest, TheHardTwinRaisesTheLevelWithTheStarsAndPaysNoHairCoins) {
    Game& game = Running(kQuietLevel, {.Config = {kNoAds}});
    Manager().SetScore(1000);

    game.Open("Hell_NewStyleSettlementWnd").Wait(1);
    // This window raises the level from 6 to 7 while it is still open. Leaving must not raise it
    // again, which the same check after the exit confirms.
    EXPECT_EQ(Level(), kQuietLevel + 1);
    EXPECT_NE(game.Text("Hell_NewStyleSettlementWnd/BannerText"), "");

    game.Tap("Hell_NewStyleSettlementWnd/GetBounsBtn").Until("PrepareWnd");
    EXPECT_EQ(Level(), kQuietLevel + 1);
    EXPECT_EQ(Diamonds(), 40);
    EXPECT_EQ(DataManager::HairCurrencyCount.Get(), 0);
}

TEST_F(SettlementWndTest, TheHardTwinLeavesForTheNextSongThoughARewardIsOnShow) {
    Game& game = Running(5, {.Config = {kNoAds}});
    game.Open("Hell_NewStyleSettlementWnd").Until("GetRewardWnd");

    // Called directly instead of tapped, because the reward window is up at this moment.
    Hell_NewStyleSettlementWnd::Instance()->ContinueBtn();

    game.Until("PrepareWnd", 5);
    EXPECT_EQ(SongId(), kSecondSong);
    EXPECT_EQ(Level(), 6);
}

}  // namespace
