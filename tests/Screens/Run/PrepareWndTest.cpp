/*
 * Checks the prepare screen's offers and what brings them up: backgrounds, extra hair, songs, the
 * rainbow, boosters, tutorials and the looks panel. Most depend on counts kept in stored data, so
 * a test sets a count or a channel first and then reopens the screen with Reload or by finishing a
 * run. The ad offers are tried through the driver, and the result is read from the data and the
 * run's manager.
 */
#include "Screens/Run/PrepareWnd.h"
#include "Data/SongDataManager.h"
#include "Engine/Render/RenderSettings.h"
#include "Screens/Run/RunScreensTest.h"

namespace {

using PrepareWndTest = RunScreensTest;

// Twenty seconds of track with nothing set on it, shared by the tests below.
const TestTrack kEmpty(20000);

TEST_F(PrepareWndTest, BackgroundsTakeTurnsAndTheScenicOnesShowFarther) {
    Game& game = Prepare(kEmpty, AtLevel(6, {.Config = {kNoAds}}));
    // Ends the run, declines the offer on the results and comes back to the prepare screen, where
    // the next background is in place.
    const auto playOn = [&] { Finish(game, 0, 0).TapWhenReady("SettlementWnd/NoTxt").ReachPrepareScreen(); };

    playOn();
    EXPECT_EQ(DataManager::CurrentSceneId.Get(), 1011);
    EXPECT_EQ(Engine::RenderSettings::Current().FogEnd, 100);
    playOn();
    // Ids from 1011 on are the scenic backgrounds, with fog ending at 100 instead of 60. The turns
    // go scenic, plain, scenic, and the second scenic one is the next id.
    EXPECT_LT(DataManager::CurrentSceneId.Get(), 1011);
    EXPECT_EQ(Engine::RenderSettings::Current().FogEnd, 60);
    playOn();
    EXPECT_EQ(DataManager::CurrentSceneId.Get(), 1012);
}

TEST_F(PrepareWndTest, ExtraHairComesOnceAndOnlyForAWholeAd) {
    Game& game = Prepare(kEmpty, {.Stored = {{"is_first_start", 0}}});
    const int hair = Hair();

    game.Tap("PrepareWnd/AddHairBtn").CloseAd();
    EXPECT_EQ(Hair(), hair);

    game.Tap("PrepareWnd/AddHairBtn").WatchAd();
    // The closed ad gave nothing; the whole one gives 10 and takes the button away.
    EXPECT_EQ(Hair(), hair + 10);
    EXPECT_FALSE(game.IsVisible("PrepareWnd/AddHairBtn"));
    EXPECT_EQ(game.StartRun().Text("IngameWnd/ScoreTxt"), "50");
}

TEST_F(PrepareWndTest, AnAdUnlocksTheChristmasSongs) {
    Game& game = Prepare(kEmpty);

    game.Tap("PrepareWnd/ChristmasSongBtn").WatchAd().Until("SongListWnd");

    EXPECT_TRUE(SongDataManager::Instance().DecideUnlockAllChristmasSongs());
    EXPECT_FALSE(PrepareWnd::Instance()->IsVisible("ChristmasSongBtn/adv"));
}

TEST_F(PrepareWndTest, TheRainbowIsOfferedOnTheFourthOpeningAlone) {
    // Two openings are stored. Prepare makes the third and the first Reload the fourth, so the
    // channel has to be set between them.
    Game& game = Prepare(kEmpty, {.Stored = {{"HowManyShowPrepareWnd", 2}}});
    DataManager::SetChannel("1024_color");

    Reload(game).TapWhenReady("GuideWnd/OKBtn").Tap("PrepareWnd/ChangHairColorBtn").WatchAd();
    EXPECT_FALSE(game.IsVisible("PrepareWnd/ChangHairColorBtn"));
    EXPECT_EQ(DataManager::ShouldShowChangeHairColor.Get().Date(), Engine::DateTime::Today());

    Reload(game);
    EXPECT_FALSE(game.IsVisible("GuideWnd") || game.IsVisible("PrepareWnd/ChangHairColorBtn"));
}

TEST_F(PrepareWndTest, BoosterLevelsLengthenThePowerUpAndEndAtTheTop) {
    Game& game = Prepare(kEmpty, {.Stored = {{"DiamondCount", 3000}}});
    DataManager::SetChannel("1017_booster");
    // The first reopening after the channel is set does not show the button yet; the next one
    // does.
    EXPECT_FALSE(Reload(game).IsVisible("PrepareWnd/DropMenuBtn"));
    Reload(game).Tap("PrepareWnd/DropMenuBtn").Wait(0.5f);

    // Try puts up with a refused tap, so the loop may run on past the top level. 2500 of the 3000
    // diamonds are spent and the remaining 500 stay.
    for (int taps = 0; taps < 6; ++taps)
        game.Try("tap AdsDropWnd/MagnetContent/DiamondButton");
    EXPECT_EQ(Diamonds(), 500);
    EXPECT_EQ(Manager().PowerUpDuration(EItemAcitveType::Magnet), 10);
    EXPECT_TRUE(game.IsVisible("AdsDropWnd/MagnetContent/LoseEfficacy"));
    EXPECT_EQ(game.Text("AdsDropWnd/MagnetContent/5"), "10s");

    game.Tap("AdsDropWnd/GetDiamondBtn").WatchAd();
    EXPECT_EQ(Diamonds(), 1500);

    // One diamond below 500, so the tap brings the offer of diamonds, takes nothing and leaves the
    // level at 0.
    DataManager::DiamondCount = 499;
    game.Tap("AdsDropWnd/DoubleHairContent/DiamondButton").Until("GetDiamondWnd");
    EXPECT_EQ(Diamonds(), 499);
    EXPECT_EQ(Manager().GetDoubleHairLevel(), 0);
}

TEST_F(PrepareWndTest, ATutorialStartsTheRunOnlyFromThePrepareScreen) {
    Game& game = Prepare(kEmpty);

    game.Open("TutorialWoodWnd").Wait(0.5f).Tap("TutorialWoodWnd/StartBtn").Wait(1);
    EXPECT_EQ(game.Windows(), std::vector<std::string>{"IngameWnd"});

    // Opened during the run, the tutorial must not start it again: the music is still past 0.9
    // seconds instead of back at the beginning.
    game.Open("TutorialWnd").Wait(0.5f).Tap("TutorialWnd/StartBtn");
    EXPECT_GT(game.State()["music"].AsDouble(), 0.9);
}

TEST_F(PrepareWndTest, TheLooksPanelOpensByItselfOnTheFourthPassAndOnceADay) {
    Game& game = Prepare(kEmpty);
    std::string opened;

    for (int pass = 0; pass < 9; ++pass) {
        const std::shared_ptr<PrepareWnd> screen = PrepareWnd::Instance();
        screen->OnCloseIngameSetting();
        screen->StartRoutine(screen->CheckOpenSkinPopPanel());
        // The panel hides the looks button, so a hidden button is noted as 'O' for opened and a
        // visible one as '-'.
        opened += game.Wait(0.1f).IsVisible("PrepareWnd/SkinBtn") ? '-' : 'O';
    }

    // Only the fourth of nine passes opens the panel; the later ones fall on the same day and do
    // not repeat it.
    EXPECT_EQ(opened, "---O-----");
}

}  // namespace
