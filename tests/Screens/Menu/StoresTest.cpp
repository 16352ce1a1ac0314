/*
 * Covers two stores for looks. In NewStoreWnd a tap on a cell buys or wears its look at once; in
 * StoreWnd it puts the look on a model, and a separate button acts. The plain tests go by control
 * paths and stored values, while the StoresTest ones also read the windows, the data managers and
 * the runner directly. Ads, shortfalls, swipes and tab changes are mixed in to show that diamonds
 * go only to the look that was asked for.
 */
#include "Data/LookTables.h"
#include "Engine/Host/Screen.h"
#include "Engine/Ui/RectTransform.h"
#include "Run/Looks/PlayerChangeSkin.h"
#include "Screens/Menu/NewStoreWnd.h"
#include "Screens/Menu/StoreWnd.h"
#include "Screens/Menu/Stores/StoreItem.h"
#include "Screens/Run/RunScreensTest.h"
#include "Support/Analytics.h"

namespace {

// Cells of the first page, whose lower row starts at 9 among outfits and at 6 among hair styles.
const std::string kSundress = "Content/1";    // 1001, free
const std::string kSailor = "Content/2";      // 1002, 250 diamonds, 5 % more coins
const std::string kBallerina = "Content/9";   // 1003, 300 diamonds, 3 m of hair
const std::string kTrackSuit = "Content/10";  // 1005, one ad
// Among wings.
const std::string kFeathers = "Content/1";  // 5001, 400 diamonds, 2 s of magnet
const std::string kDragon = "Content/3";    // 5003, two ads
const std::string kNoWings = "Content/5";

// The cells of each page of outfits, the upper row first.
const std::string kOutfitPages[] = {"0 1 2 9 10 11", "3 4 5 12 13 14", "6 7 8 15 16 17"};

// Joined with a cell constant this makes a path. The open tab decides what the cell holds:
// kSundress and kFeathers are both Content/1.
const std::string kStore = "NewStoreWnd/";
const std::string kClassic = "StoreWnd/";

Game& EnterStore(Game& game) {
    return game.ReachPrepareScreen().Tap("PrepareWnd/SkinBtn").Until("NewStoreWnd");
}

class StoresTest : public RunScreensTest {
protected:
    // A run on a track of 60 seconds at level 6 with this many diamonds, still at the prepare
    // stage.
    Game& Prepared(int diamonds) {
        return Prepare(TestTrack(60000), AtLevel(6, {.Stored = {{"DiamondCount", diamonds}}}));
    }

    // Joins the names of the active children without a separator, so two looks worn at once, say
    // "10011002", fail a comparison with either of them.
    static std::string Shown(const Object& container) {
        std::string names;
        for (const Ref<Object>& look : container.Children())
            names += look->IsActive() ? look->Name() : "";
        return names;
    }
    static PlayerChangeSkin& RunnersLooks() { return PlayerController::Instance->GetPlayerChangeSkin(); }

    /// The cells that show in the shelves' frame, each marked with a "/" when the frame cuts it.
    static std::string SeenCells() {
        const NewStoreWnd& store = *NewStoreWnd::Instance();
        const Engine::Rect frame = store.Control<Engine::RectTransform>("Scroll View")->ScreenRect();
        std::vector<std::string> seen;
        for (const Ref<Object>& cell : store.Control("Content")->Children()) {
            const Engine::Rect rect = cell->Require<Engine::RectTransform>().ScreenRect();
            // Only the horizontal overlap counts, as the shelves scroll sideways. A cell that
            // merely touches the edge of the frame is left out.
            if (!cell->IsActiveInScene() || rect.Max.x <= frame.Min.x || rect.Min.x >= frame.Max.x)
                continue;
            // Half a pixel of slack keeps rounding in the layout from passing for a cut.
            const bool isCut = rect.Min.x < frame.Min.x - 0.5f || rect.Max.x > frame.Max.x + 0.5f;
            seen.push_back(cell->Name() + (isCut ? "/" : ""));
        }
        return fmt::format("{}", fmt::join(seen, " "));
    }
    /// The numbers of the lit page dots.
    static std::string LitDots() {
        const Ref<Object> dots = NewStoreWnd::Instance()->Control("PageIndex");
        std::string lit;
        // One lit dot gives its number, such as "1"; two lit at once would give "01" and match no
        // page.
        for (int i = 0; i < dots->ChildCount(); ++i)
            lit += dots->Child(i).Require("Lit").IsActiveInScene() ? std::to_string(i) : "";
        return lit;
    }
};

TEST(Stores, LooksUnlockedByDiamondsAndByAdAreWornInTheRunAndKept) {
    Game game({{"DiamondCount", 700}});
    EnterStore(game);
    EXPECT_EQ(game.Text(kStore + kSailor + "/DiamondButton/Text"), "250");

    // The first tap buys for 250 and leaves 450. The later ones only change what is worn, so the
    // balance must not move again.
    game.Tap(kStore + kSailor).Tap(kStore + kSailor).Tap(kStore + kSundress).Tap(kStore + kSailor);
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 450);
    EXPECT_FALSE(game.IsVisible(kStore + kSailor + "/DiamondButton"));
    EXPECT_TRUE(game.IsVisible(kStore + kSailor + "/Outline"));
    EXPECT_FALSE(game.IsVisible(kStore + kSundress + "/Outline"));
    EXPECT_EQ(game.Text(kStore + "Container/Coin/Count"), "+ 5%");

    // The wings need two ads. The watched one counts and the closed one does not, which leaves "1
    // / 2" and no wings on the model.
    game.Tap(kStore + "WingTab").Tap(kStore + kDragon).WatchAd().Tap(kStore + kDragon).CloseAd();
    EXPECT_EQ(game.Text(kStore + kDragon + "/ADSButton/Text"), "1 / 2");
    EXPECT_FALSE(game.IsVisible(kStore + "Wing5003"));

    // The game is killed here, so the first ad must have been stored already; one more is then
    // enough.
    EnterStore(game.KillAndRelaunch()).Tap(kStore + "WingTab").Tap(kStore + kDragon).WatchAd();
    game.Until(kStore + "Wing5003", 1).Tap(kStore + "CloseButton").StartRun();
    EXPECT_TRUE(game.IsVisible("CharacterChanger_01/Clothes/1002"));
    EXPECT_TRUE(game.IsVisible("CharacterChanger_01/Wing5003"));

    EnterStore(game.Relaunch());
    EXPECT_TRUE(game.IsVisible(kStore + kSailor + "/Outline"));
    EXPECT_TRUE(game.IsVisible(kStore + "Wing5003"));
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 450);
}

TEST(Stores, AShortfallOffersDiamondsOnceAndTheLookTakesASecondTap) {
    Game game({{"DiamondCount", 249}});
    // One diamond short of 250, so the tap brings the offer instead of the look.
    EnterStore(game).Tap(kStore + kSailor).TapWhenReady("GetDiamondWnd/CloseBtn");
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 249);

    game.Tap(kStore + kSailor).TapWhenReady("GetDiamondWnd/AdBtn").CloseAd();
    // Closing the ad early leaves the offer open, and it covers the store's own buttons.
    EXPECT_FALSE(game.Try("tap " + kStore + "CloseButton"));
    game.Tap("GetDiamondWnd/AdBtn").WatchAd();
    EXPECT_FALSE(game.IsVisible("GetDiamondWnd"));
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 1249);
    // The ad adds 1000, but the tap that led to the offer is not carried out afterwards; the look
    // needs another one.
    EXPECT_FALSE(game.IsVisible(kStore + kSailor + "/Outline"));

    game.Tap(kStore + kSailor).Tap(kStore + "GetDiamondBtn").WatchAd();
    // 1249 - 250 for the look + 1000 for the ad = 1999.
    EXPECT_EQ(game.Stored<int>("DiamondCount"), 1999);
    EXPECT_EQ(game.Stored<int>("PlayerSkinID"), 1002);
}

TEST_F(StoresTest, RowsFillPagesOfThreeByTwoAndASwipeBuysNothing) {
    Game& game = EnterStore(Prepared(5000));
    const auto idIn = [](int cell) {
        return NewStoreWnd::Instance()->Control<StoreItem>(fmt::format("Content/{}", cell))->Id();
    };
    const auto& outfits = SkinDataManager::Instance().GetAllItem();
    // Maps places in the outfit list to cells. A page takes six outfits, three above and three
    // below, while the cells count 0 to 8 along the whole upper row and go on at 9 below. Outfit 3
    // thus sits in cell 9, and outfit 6 begins the second page in cell 3. Outfit 12 is the last,
    // so cell 7 is empty.
    for (const auto& [row, cell] : std::map<int, int>{{0, 0}, {2, 2}, {3, 9}, {5, 11}, {6, 3}, {11, 14}, {12, 6}})
        EXPECT_EQ(idIn(cell), outfits.at(row)->Id) << row;
    EXPECT_EQ(idIn(7), StoreItem::kEmptyId);

    game.Drag({0.8f, 0.67f}, {0.2f, 0.67f}).Wait(2);
    // The swipe has moved to the second page, so a cell of the first is out of reach.
    EXPECT_FALSE(game.Try("tap " + kStore + kSundress));

    game.Tap(kStore + "WingTab").Tap(kStore + kNoWings);
    // The wings fit on one page, so there are no dots and no seventh cell.
    EXPECT_FALSE(game.IsVisible(kStore + "PageIndex"));
    EXPECT_FALSE(game.IsVisible(kStore + "Content/6"));
    // Coming back to the outfits shows their first page again, or this cell could not be tapped.
    game.Tap(kStore + "SkinTab").Tap(kStore + kSundress);
    EXPECT_EQ(Diamonds(), 5000);
}

TEST_F(StoresTest, TheShelvesOpenOnOneWholePageOnEveryShape) {
    Game& game = EnterStore(Prepared(0));
    for (const auto [width, height] : {std::pair(540, 960), {720, 960}, {450, 1050}}) {
        // The window changes shape while the store is open, so the shelves have to fit their page
        // anew. A cut cell would carry a "/" and fail the comparison.
        Engine::Screen::SetWindowSize(width, height);
        game.Wait(0.1f);
        EXPECT_EQ(SeenCells(), kOutfitPages[0]) << width << "x" << height;
    }
}

TEST_F(StoresTest, EveryDragComesToRestOnAWholePageThatTheDotsName) {
    Game& game = EnterStore(Prepared(0));
    // In fractions of the screen's width, 540 pixels; a drag flips a page when it is fast or longer than 400 pixels.
    const struct {
        const char* Drag;
        // From 0.9 to 0.12 is 0.78 * 540 = 421 pixels, enough to flip a page even over 40 frames.
        // From 0.3 to 0.8 is 270 pixels, which over 30 frames is neither long nor fast, so the
        // page springs back.
        float From, To;
        int Frames;
        // Where the drag comes to rest. The rows depend on their order, as each drag starts from
        // the page the one before it left.
        int Page;
    } drags[] = {
        {"short and slow", 0.6f, 0.45f, 20, 0},         {"backwards from the first page", 0.3f, 0.7f, 8, 0},
        {"long and slow", 0.9f, 0.12f, 40, 1},          {"short and flung", 0.6f, 0.5f, 2, 2},
        {"flung past the last page", 0.9f, 0.1f, 4, 2}, {"backwards, half a page and slow", 0.3f, 0.8f, 30, 2},
        {"backwards and flung", 0.3f, 0.45f, 3, 1},     {"backwards, long and slow", 0.1f, 0.88f, 40, 0},
    };
    for (const auto& drag : drags) {
        game.Drag({drag.From, 0.67f}, {drag.To, 0.67f}, drag.Frames).Wait(1);
        EXPECT_EQ(SeenCells(), kOutfitPages[drag.Page]) << drag.Drag;
        EXPECT_EQ(LitDots(), std::to_string(drag.Page)) << drag.Drag;
    }
}

TEST_F(StoresTest, AnAdUnlocksTheLookThatWasTappedWhateverItsCellShowsByThen) {
    Game& game = EnterStore(Prepared(0)).Tap(kStore + kTrackSuit);

    // Switches the shelves to hair while the ad for 1005 is open, so the tapped cell no longer
    // stands for the track suit.
    NewStoreWnd::Instance()->ClickToggle(EStoreType::Hair);
    game.WatchAd().Wait(0.1f);

    EXPECT_EQ(DataManager::PlayerSkinID.Get(), 1005);
    EXPECT_EQ(Shown(*RunnersLooks().ClothesContainer), "1005");
    // One fewer would mean that the ad had unlocked the hair style now in that cell.
    EXPECT_EQ(std::ssize(HairDataManager::Instance().GetLockHair()), 9);
    EXPECT_TRUE(game.IsVisible(kStore + "Content/0/Outline"));
}

TEST_F(StoresTest, ClosingGrowsTheStartHairOfTheNewLook) {
    EnterStore(Prepared(300)).Tap(kStore + kBallerina).Tap(kStore + "CloseButton");

    // The look costs all 300 diamonds, and its 3 m of hair are there once the store is closed.
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Manager().HairCount(), 3);
    EXPECT_FALSE(DataManager::ShowShopRedPoint.Get());
}

TEST_F(StoresTest, WingsBoughtOnTheWayToTheResultsGiveTheirBonusAndLeaveTheScore) {
    Game& game = Prepared(400).StartRun().Wait(2);
    // Set before the finish, after which the store is expected to open ahead of the results.
    Manager().FirstGetWing = true;
    ASSERT_EQ(Manager().GetPlayerPropertyCount(EItemPropertyType::Magnet), 0);

    Finish(game, 1000).Until("NewStoreWnd").Tap(kStore + kFeathers).Tap(kStore + "CloseButton");

    // Closing the store goes on to the results. The bonus of the wings counts at once, while the
    // score of the finished run stays as it was.
    EXPECT_EQ(game.Windows(), std::vector<std::string>{"SettlementWnd"});
    EXPECT_EQ(Manager().GetPlayerPropertyCount(EItemPropertyType::Magnet), 2);
    EXPECT_EQ(Manager().Score(), 1000);
}

TEST_F(StoresTest, TheClassicStoreTriesALookOnBeforeItsButtonActs) {
    Game& game = Prepared(300).Open("StoreWnd").Tap(kClassic + kSailor).Wait(0.1f);
    const PlayerChangeSkin& model = *StoreWnd::Instance()->GetStoewWndPlayerChangeSkinEntity();
    EXPECT_EQ(Shown(*model.ClothesContainer), "1002");
    // The look is only on the store's model; the runner still wears 1004.
    EXPECT_EQ(Shown(*RunnersLooks().ClothesContainer), "1004");
    EXPECT_TRUE(game.IsVisible(kClassic + "Container/Coin"));

    game.Tap(kClassic + "WingTab").Wait(0.1f);
    // Changing tabs takes the untried purchase off the model again, and its bonus line goes with
    // it.
    EXPECT_EQ(Shown(*model.ClothesContainer), "1004");
    EXPECT_FALSE(game.IsVisible(kClassic + "Container/Coin"));
    game.Tap(kClassic + kDragon).Tap(kClassic + "ADSButton").WatchAd();
    EXPECT_EQ(game.Text(kClassic + "ADSButton/Text"), "1/2");

    game.Tap(kClassic + "SkinTab")
        .Tap(kClassic + kSailor)
        .Tap(kClassic + "DiamondButton")
        .Until(kClassic + "UsedButton", 0);
    // 300 - 250 leaves 50, too few for the 300 this look costs, so the runner keeps 1002 and
    // nothing is charged.
    game.Tap(kClassic + kBallerina).Tap(kClassic + "DiamondButton").TapWhenReady("GetDiamondWnd/CloseBtn");
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Shown(*RunnersLooks().ClothesContainer), "1002");

    game.Tap(kClassic + kSundress).Tap(kClassic + "UseButton");
    EXPECT_EQ(DataManager::PlayerSkinID.Get(), 1001);
    // One entry for each tap that tried to unlock, in order: the ad and the purchase succeeded and
    // the shortfall did not. Putting on the free look adds none.
    const std::vector<std::string> adPurchaseShortfall{"1", "1", "0"};
    EXPECT_EQ(Analytics(game.DataFolder(), "tracking").Values("shop_unlock_click", "unlock_status"),
              adPurchaseShortfall);
}

}  // namespace
