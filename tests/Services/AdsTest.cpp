/*
 * Runs the ad layer against a built-in house ad whose fill, length and display failure are set by
 * configuration. The fixture registers named callbacks, requests an ad, lets time pass or taps the
 * card, and then compares the list of callbacks heard with the reported events and the daily
 * counters. Rewarded ads, interstitials, the banner and app-open ads are covered, including empty
 * loads, retries and daily caps. Configuration set before Start decides what the first loads
 * bring, so the order of those two calls matters.
 */
#include "Data/DataManager.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Host/Screen.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Services/Ads/AdUnitIds.h"
#include "Services/Ads/AdWatingWnd.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Ads/AppOpenPlugin.h"
#include "Services/Ads/BeforeAdiWnd.h"
#include "Services/Sdk/MediationSdk.h"
#include "Services/ServicesFixture.h"

using namespace testing;

namespace {

class Ads : public ServicesFixture {
protected:
    static AdsManager& Layer() { return *AdsManager::instance; }

    /// A callback of the screen that notes its call.
    template <class... Args>
    Callback<Args...> Note(const std::string& what) {
        // The screen object is the callback's owner; once it is destroyed, the note is no longer
        // made.
        return {m_screen, [this, what] { m_heard.push_back(what); }};
    }

    // The outcomes are registered before the request, because a refusal can be reported within the
    // call itself, as happens at the daily cap.
    void AskForRewardedAd() {
        Layer().AddRewardedViewCallback(Note("paid"));
        Layer().AddRewardedViewNoCompleteCallback(Note("skipped"));
        Layer().AddRewardAdFailCallback(Note("failed"));
        Layer().TryShowRewardAds(AdsType::moreTimes, "Screen", Note<std::string>("no ad"));
    }

    // With announced set, a countdown card comes before the ad.
    void AskForInterstitial(bool announced = false) {
        Layer().ShowInterstitialVideo(AdType::ShowInts, "Screen", Note("shown"), Note("refused"), announced);
        // Assigned, not added, so it replaces the callback of an earlier request. It is heard when
        // a shown ad ends, and not after a refusal.
        Layer().ShowIntersAdCallback = Note("over");
    }

    Engine::Ref<Object> m_screen = Object::Create("Screen");
    // Holds the callbacks in the order they came, so tests can check sequence and repeats
    // together.
    std::vector<std::string> m_heard;
};

TEST_F(Ads, AWatchedAdPaysOnceAndIsReportedInOrder) {
    Start();
    AskForRewardedAd();
    EXPECT_FALSE(AdWatingWnd::Exist());
    Wait(4.9f);
    // A tap on the picture counts as a click and is reported as adv_adclick, but it does not pay.
    // The payment waits for the Claim button after five seconds.
    TapOnCard("Art");
    Wait(0.1f);
    EXPECT_THAT(m_heard, IsEmpty());

    TapOnCard("Claim");

    EXPECT_THAT(m_heard, ElementsAre("paid"));
    EXPECT_EQ(DataManager::DayAdvCount, 1);
    EXPECT_THAT(Events("cloud").Names({"adv_r", "adv_s", "adv_a", "gt_"}),
                ElementsAre("adv_request", "gt_ad_send", "adv_show_success", "gt_ad_show", "adv_adclick",
                            "adv_show_success", "gt_ad_show_end"));
    // The text is compared exactly, and the blank at the end of two of the keys is part of their
    // names.
    EXPECT_THAT(
        Events("cloud").Values("gt_ad_show_end"),
        ElementsAre(R"({"ad_position":"","ad_position_type ":"","ad_type":"adv","result ":"success","u":"0"})"));
    EXPECT_THAT(Events("attribution").Names({"gt_"}), ElementsAre("gt_ad_show"));
    EXPECT_THAT(Events("tracking").Values("adv_show_success", "event_situation"), ElementsAre("7"));

    Wait(0.2f);
    // This request registers no callbacks. The count still rises to 2, while the earlier listener
    // stays silent because it was used once.
    Layer().TryShowRewardAds(AdsType::skin, "Screen");
    Wait(5.1f);
    TapOnCard("Close");
    EXPECT_EQ(DataManager::DayAdvCount, 2) << "closing after the end counts as watched";
    EXPECT_THAT(m_heard, ElementsAre("paid")) << "the listener was used up";
}

TEST_F(Ads, AnAdClosedEarlyPaysNothing) {
    Start();
    AskForRewardedAd();
    Wait(4.5f);
    // At 4.5 s of five the claim button is not there yet, and closing now counts as a skip.
    EXPECT_FALSE(OnCard("Claim"));

    TapOnCard("Close");
    Wait(2);

    EXPECT_THAT(m_heard, ElementsAre("skipped"));
    EXPECT_EQ(DataManager::DayAdvCount, 0);
    EXPECT_THAT(Events("cloud").Values("gt_ad_show_end", "result "), ElementsAre(R"("skip")"));
}

TEST_F(Ads, UnderACardTheGameStandsStillSilentAndDeaf) {
    Start();
    double paidAt = -1;
    Layer().AddRewardedViewCallback({m_screen, [&] { paidAt = Engine::Time::Now(); }});
    Layer().TryShowRewardAds(AdsType::revive, "Screen");
    const double shownAt = Engine::Time::Now();

    // Leaving and coming back under the card must neither restart the game nor bring its sound
    // back.
    LeaveAndReturnAfter(1);
    Engine::Input::SetPointerDown(true);
    Step();
    EXPECT_FALSE(Engine::Input::PointerHeld());
    EXPECT_EQ(Engine::Audio::ListenerVolume(), 0);
    Engine::Input::SetPointerDown(false);
    Wait(5.1f);
    TapOnCard("Claim");

    // Over five seconds pass on the card, yet game time reads the same at payment as at showing,
    // so the clock stood still. It moves on afterwards.
    EXPECT_EQ(paidAt, shownAt);
    EXPECT_GT(Engine::Time::Now(), shownAt);
    EXPECT_EQ(Engine::Audio::ListenerVolume(), 1);
    EXPECT_FALSE(AppOpenPlugin::IsHeld());
}

TEST_F(Ads, ALoadFailureBetweenRewardAndCloseDoesNotCostTheReward) {
    Start();
    AdEvents& rewarded = MediationSdk::Instance().Events(AdFormat::Rewarded);
    // The failure is raised from inside the reward event, which places it exactly between the
    // reward and the closing of the card.
    rewarded.ReceivedReward.Add(m_screen, [&] { rewarded.LoadFailed("no fill"); });

    AskForRewardedAd();
    Wait(5.1f);
    TapOnCard("Claim");

    EXPECT_THAT(m_heard, ElementsAre("paid"));
}

TEST_F(Ads, WithoutAnAdTheWaitEndsAfterFourSecondsAndAClosedScreenHearsNoMore) {
    Configure("HouseAdFill", "0");
    Start();
    AskForRewardedAd();
    Wait(3.9f);
    EXPECT_TRUE(AdWatingWnd::Exist());
    // Each also holds for an empty list, so the check for content is needed to prove that a
    // failure was heard at all.
    EXPECT_THAT(m_heard, AllOf(Not(IsEmpty()), Each("failed")));

    Wait(0.2f);
    EXPECT_FALSE(AdWatingWnd::Exist());
    EXPECT_TRUE(HintBoxWnd::Exist());
    EXPECT_THAT(m_heard, Contains("no ad").Times(1));

    AskForRewardedAd();
    // From here on the owner is gone. The list is cleared after one step, and twenty seconds of
    // further load failures must leave it empty.
    m_screen->Destroy();
    Step();
    m_heard.clear();
    Wait(20);
    EXPECT_THAT(m_heard, IsEmpty());
}

TEST_F(Ads, AnAdThatArrivesDuringTheWaitIsShownAfterTwoSeconds) {
    Configure("HouseAdFill", "0");
    Start();
    // Nothing was loaded at Start, so the ad has to come from a later retry during the wait. It is
    // missing at 1.9 s and on screen at 2.1 s.
    Configure("HouseAdFill", "1");

    AskForRewardedAd();
    Wait(1.9f);
    EXPECT_FALSE(OnCard("Close"));
    Wait(0.2f);

    EXPECT_TRUE(OnCard("Close"));
    EXPECT_FALSE(AdWatingWnd::Exist());
}

TEST_F(Ads, FailedRewardedLoadsBackOffAndStartOver) {
    Configure("HouseAdFill", "0");
    std::vector<double> failures;
    // Added before Start so that the very first failed load is noted as well.
    MediationSdk::Instance().Events(AdFormat::Rewarded).LoadFailed.Add(m_screen, [&] {
        failures.push_back(Engine::Time::Now());
    });

    Start();
    Wait(130);

    std::vector<int> gaps;
    for (std::size_t i = 1; i < failures.size(); ++i)
        gaps.push_back(static_cast<int>(failures[i] - failures[i - 1]));
    // The pauses double from 2 to 64 s and add up to 126. Then one load follows at once and the
    // row begins again with 2, which makes 128 of the 130 seconds waited. The cast to int drops
    // the fraction that frame steps add.
    EXPECT_THAT(gaps, ElementsAre(2, 4, 8, 16, 32, 64, 0, 2));
}

TEST_F(Ads, AFailedDisplayPaysNothingAndReleasesTheAppOpenHold) {
    Configure("HouseAdDisplayFailure", "1");
    Start();

    AskForRewardedAd();
    Step(2);
    EXPECT_FALSE(AppOpenPlugin::IsHeld());
    AskForInterstitial();
    EXPECT_TRUE(AppOpenPlugin::IsHeld());
    Step(2);

    // A display failure ends the two kinds differently: the rewarded ad reports failed, while the
    // interstitial reports shown and then over. Neither touches the daily counters, as the sum
    // below shows.
    EXPECT_THAT(m_heard, ElementsAre("failed", "shown", "over"));
    EXPECT_FALSE(AppOpenPlugin::IsHeld());
    EXPECT_FALSE(Engine::Time::Frozen());
    EXPECT_EQ(DataManager::DayAdvCount + DataManager::DayAdiCount, 0);
}

TEST_F(Ads, TheDailyCapsPassThirtyOneAndTwentyOne) {
    // With a length of zero the card can be claimed or closed at once.
    Configure("HouseAdSeconds", "0");
    Start();
    // At 30 one more rewarded ad still goes through and brings the count to 31, where the next is
    // refused. Interstitials do the same from 20 to 21.
    DataManager::DayAdvCount = 30;
    DataManager::DayAdiCount = 20;

    AskForRewardedAd();
    TapOnCard("Claim");
    AskForInterstitial();
    TapOnCard("Close");
    Wait(1);
    AskForRewardedAd();
    AskForInterstitial();

    EXPECT_THAT(m_heard, ElementsAre("paid", "shown", "over", "failed", "refused"));
    EXPECT_FALSE(OnCard("Close"));
    EXPECT_EQ(Engine::Settings::GetInt("total_adi_show"), 1);
}

TEST_F(Ads, TheSecondInterstitialUnitStandsInWhileTheFirstIsEmpty) {
    Start();
    // Both units were filled at Start. Turning the fill off now keeps a used unit empty, so the
    // first request spends one, the second spends the other, and the third is refused.
    Configure("HouseAdFill", "0");

    for (int request = 0; request < 2; ++request) {
        AskForInterstitial();
        EXPECT_FALSE(MediationSdk::Instance().IsReady(AdUnitIds::Interstitial_android()));
        TapOnCard("Close");
    }
    AskForInterstitial();

    EXPECT_THAT(m_heard, ElementsAre("shown", "over", "shown", "over", "refused"));
    EXPECT_TRUE(Layer().AdiAvailable);
}

TEST_F(Ads, FailedInterstitialLoadsRetryEveryTwoSecondsWithoutStackingAndOnlyOnline) {
    Configure("HouseAdFill", "0");
    Start();
    Wait(5);
    EXPECT_THAT(Events("tracking").Values("adi_request_load"), IsEmpty());

    // Without this address the layer counts as offline and sends no load requests at all.
    Configure("ContentServerBase", Server.Url());
    AskForInterstitial();
    Wait(5);

    // Rounds at 0, 2 and 4 s fit into the five seconds. Retries piling up on one another would
    // give more than six.
    EXPECT_THAT(Events("tracking").Values("adi_request_load"), SizeIs(6)) << "three rounds of two units";
}

TEST_F(Ads, AnAnnouncedInterstitialComesAfterItsCountdownOrAtOnceOnReturn) {
    Start();
    AskForInterstitial(true);
    Wait(0.7f);
    EXPECT_FALSE(OnCard("Close"));
    Wait(0.2f);
    EXPECT_FALSE(BeforeAdiWnd::Instance()->Visible());
    TapOnCard("Close");

    AskForInterstitial(true);
    // Shows the ad at once instead of waiting for the countdown. The two seconds afterwards prove
    // that the countdown does not bring up another one, so the count stays at 2.
    BeforeAdiWnd::Instance()->CheckPlayAdiAndHide();
    TapOnCard("Close");
    Wait(2);

    EXPECT_EQ(DataManager::DayAdiCount, 2);
    EXPECT_FALSE(OnCard("Close"));
}

TEST_F(Ads, TheBannerShowsOnlyWhenAskedAndPaysForItsTimeOnScreen) {
    Start();
    Layer().CreateBanner(AdUnitIds::BannerId(), BannerPosition::BottomCenter);
    Layer().ShowBannerNotFirst();
    EXPECT_FALSE(Engine::Scene::Find("HouseBanner"));

    // Until a settlement window has been counted, the same call leaves the banner hidden.
    DataManager::OpenSettlementWndTimes = 1;
    Layer().ShowBannerNotFirst();
    EXPECT_TRUE(Engine::Scene::Find("HouseBanner"));
    Wait(31);
    Layer().HideBanner();
    Wait(31);

    EXPECT_FALSE(Engine::Scene::Find("HouseBanner"));
    // 31 seconds on screen bring two payments, and the 31 hidden seconds after that bring none.
    EXPECT_THAT(Events("cloud").Values("ad_impression", "value"), ElementsAre("0.004", "0.004"));
}

TEST_F(Ads, TheBannerKeepsToTheRoomThatScreensLeaveItWhenTheWindowChangesShape) {
    Start();
    Layer().ShowBanner();

    Engine::Screen::SetWindowSize(720, 960);
    Step(3);

    const auto strip = Engine::Scene::Find("HouseBanner")->FindBelow("Strip");
    // The strip has to measure 50 in screen units after the resize as well; the tolerance absorbs
    // rounding.
    EXPECT_NEAR(strip->Require<Engine::RectTransform>().ScreenRect().Height(), 50, 0.5);
}

// One row per kind of launch: the stored first-launch mark, the switch as configuration text, and
// whether a card is expected.
struct Greeting {
    const char* Name;
    bool IsFirstLaunch;
    const char* Setting;
    bool ShowsCard;
};

class AppOpenAds : public ServicesFixture, public WithParamInterface<Greeting> {};

TEST_P(AppOpenAds, GreetAReturningPlayerOnceIfSwitchedOn) {
    Configure("AppOpenAds", GetParam().Setting);
    Engine::Settings::SetInt("open_ad_manager_first", GetParam().IsFirstLaunch);

    Start();

    // An assertion, because the tap that follows makes no sense if the card is not as expected.
    ASSERT_EQ(static_cast<bool>(OnCard("Close")), GetParam().ShowsCard);
    EXPECT_EQ(Engine::Settings::GetInt("open_ad_manager_first"), 0);
    if (GetParam().ShowsCard)
        TapOnCard("Close");
    Wait(5);
    LeaveAndReturnAfter(1);
    EXPECT_FALSE(OnCard("Close"));
    // A second return under a changed wait time still brings no successful showing. The two
    // open_ads_shouldshow events are expected in every row, whether or not a card appeared.
    GlobalFunc::SetOpenAdWaitTime(60, true);
    LeaveAndReturnAfter(1);
    EXPECT_THAT(Events("cloud").Values("open_ads_shouldshow", "index"), SizeIs(2));
    EXPECT_THAT(Events("tracking").Values("open_ads_show_success"), SizeIs(GetParam().ShowsCard ? 1 : 0));
}

// The names become part of the test names, so they have to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Launches, AppOpenAds,
                         Values(Greeting{"First", true, "1", false}, Greeting{"Later", false, "1", true},
                                Greeting{"SwitchedOff", false, "0", false}),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
