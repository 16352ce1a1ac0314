/*
 * Lets a player fall into a hole and follows what the revive offer does next: a watched ad
 * continues the run, a skip moves on to the offered song, and a lapse returns to the same song.
 * The cases share the Fall helper, which leaves the game with the offer open, and then drive it by
 * taps and waiting. Lane choice is checked separately, as a plain function of the hole map.
 */
#include "Screens/Run/ReviveWnd.h"
#include "Data/SongDataManager.h"
#include "Screens/Run/RunScreensTest.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Ads/MediationAdNetwork.h"

namespace {

class ReviveWndTest : public RunScreensTest {
protected:
    // Prepares the track before setting the channel and starts the run last, so the channel is in
    // place when the offer opens.
    Game& Fall(Game::Setup setup = {}, const std::string& channel = "standard") {
        Game& game = Prepare(TestTrack(9000).Holes(2000, 0, 2), std::move(setup));
        DataManager::SetChannel(channel);
        return game.StartRun().Until("ReviveWnd");
    }
};

TEST(ReviveLane, IsTheLeftmostWithoutAHoleNearby) {
    const struct {
        std::map<float, std::vector<int>> Holes;
        int Lane;
    } cases[] = {
        {{}, -2},
        {{{9, {-2}}, {11.5f, {-1}}}, 0},
        {{{10, {-2}}, {11.6f, {-1}}}, -1},
        {{{10, {-2, -1, 0, 1}}}, 2},
        {{{10, {-2, -1, 0, 1, 2}}}, 0},
    };
    // Around row 10, holes at 9 and 11.5 still block their lanes, leaving lane 0, but a hole at
    // 11.6 does not, so lane -1 is free. With all five lanes blocked the result falls back to 0.
    for (const auto& [holes, lane] : cases)
        EXPECT_EQ(ReviveScreen::GetPlayerXPos(holes, 10), lane);
}

TEST_F(ReviveWndTest, AnAdClosedEarlyBringsTheOfferBack) {
    Game& game = Fall();

    game.Tap("ReviveWnd/ContinueBtn").CloseAd();
    EXPECT_EQ(Runner().PlayerState(), EPlayerState::Fall);

    game.Tap("ReviveWnd/ContinueBtn").WatchAd();
    EXPECT_EQ(Runner().PlayerState(), EPlayerState::Run);
    EXPECT_EQ(Feet().x, 1);
}

TEST_F(ReviveWndTest, SkippingUnlocksAndLoadsTheSongOnShow) {
    Game& game = Fall();
    const std::string offered = game.Text("ReviveWnd/SongName");

    game.Tap("ReviveWnd/SkipBtn").WatchAd().Until("PrepareWnd");

    EXPECT_EQ(game.Text("PrepareWnd/SongNameTxt"), offered);
    EXPECT_EQ(SongId(), kSecondSong);
    EXPECT_TRUE(Manager().CurrentSongData()->IsUnLock());
}

TEST_F(ReviveWndTest, WithoutAnAdTheTimedOfferLapses) {
    Game& game = Fall({.Config = {kNoAds}}, "1051_adv");

    EXPECT_EQ(game.Wait(4.5f).Text("ReviveWnd/TimeTxt"), "0");
    game.Until("PrepareWnd", 2);

    EXPECT_EQ(SongId(), kFirstSong);
    EXPECT_FALSE(game.IsVisible("ReviveWnd") || game.IsVisible("IngameWnd"));
}

TEST_F(ReviveWndTest, TheCountdownWaitsForTheSkipAdAndGoesOnWhenThatFails) {
    Game& game = Fall({.Config = {kNoAds}}, "1051_adv");

    game.Wait(2.5f).Tap("ReviveWnd/SkipBtn").Wait(3);
    // The number stood at 2 when the skip was tapped, and three more seconds have not moved it.
    EXPECT_EQ(game.Text("ReviveWnd/TimeTxt"), "2");

    game.Until("PrepareWnd", 6);
    EXPECT_EQ(SongId(), kFirstSong);
}

TEST_F(ReviveWndTest, ALaterAdFailureDoesNotWakeTheClosedOffer) {
    Game& game = Fall({.Config = {kNoAds}}, "1051_adv");
    // Holding this pointer keeps the closed window's object alive, so a callback it left
    // registered could still act on the event raised below.
    const std::shared_ptr<ReviveWnd> closed = ReviveWnd::Instance();
    game.Tap("ReviveWnd/ContinueBtn").TapWhenReady("ReviveWnd/NoTxt").Until("PrepareWnd").StartRun();

    AdsManager::instance->RewardedVideoAdShowFailedEvent("no display");

    EXPECT_FALSE(game.Wait(6).IsVisible("PrepareWnd"));
}

TEST_F(ReviveWndTest, AnInterstitialOverTheOfferComesFromTheSecondUnit) {
    Fall();

    AdsManager::instance->ShowInterstitialVideo(AdType::ShowInts, "ReviveWnd");

    EXPECT_EQ(AdsManager::GetAdsSituation(), "1");
    // The unit that still has an ad was not used; the empty one supplied the interstitial.
    EXPECT_TRUE(MediationAdNetwork::isInterstitialVideoAvailable_1());
    EXPECT_FALSE(MediationAdNetwork::isInterstitialVideoAvailable_New());
}

TEST_F(ReviveWndTest, TheTwinGoesOnWithTheNextSong) {
    Game& game = Start(TestTrack(20000));

    game.Open("ReviveWndSkipChannel").Wait(6).Tap("ReviveWndSkipChannel/ContinueBtn").WatchAd().Until("PrepareWnd");

    EXPECT_EQ(SongId(), kSecondSong);
}

}  // namespace
