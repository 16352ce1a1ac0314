/*
 * Drives four ad formats through the mediation SDK: app-open, interstitial, rewarded and banner.
 * Calling init starts the SDKs and attaches a set of listeners per format; from then on the work
 * is event-driven, as a hidden ad triggers the next load and a failed load triggers another try.
 * Outcomes go to AdsManager::instance, which must exist before events arrive, and impression
 * revenue goes to Taichi. The banner and the first interstitial ask for a header bid before they
 * load.
 */
#include "Services/Ads/MediationAdNetwork.h"

#include "Data/DataManager.h"
#include "Engine/Core/Json.h"
#include "Engine/Host/Device.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Menu/StoreWnd.h"
#include "Screens/Run/ReviveWnd.h"
#include "Services/Ads/AdUnitIds.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Ads/Taichi.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"
#include "Services/Platform/Fetch.h"
#include "Services/Sdk/BiddingSdk.h"
#include "Services/Sdk/MediationSdk.h"

using Engine::Deployment;

REGISTER_COMPONENT(MediationAdNetwork);

namespace {

constexpr float kInterstitialRetrySeconds = 2;
constexpr glm::ivec2 kVideoSize{320, 480};
constexpr glm::ivec2 kPhoneBannerSize{320, 50};
constexpr glm::ivec2 kTabletBannerSize{728, 90};

MediationSdk& Sdk() {
    return MediationSdk::Instance();
}

// A failed bid is attached too, with its error text under the error key, so the load that follows
// goes ahead with or without a winning bid.
void AttachBid(const std::string& unit, const BiddingSdk::Bid& bid) {
    Sdk().SetExtraParameter(unit, bid.Succeeded ? BiddingSdk::kResponseKey : BiddingSdk::kErrorKey, bid.Text);
}

void ReportImpression(double revenue) {
    Taichi::Instance().ImpressionSuccessRevenue001Event(revenue);
    Taichi::Instance().ImpressionSuccessEvent(revenue);
}

// A rewarded ad can be offered outside the store as well, so the failure is tracked only while the
// store window exists.
void ReportFailedUnlock() {
    if (StoreWnd::Exist())
        StoreWnd::Instance()->TrackShopUnlockClick(0);
}

// The switch is looked up per app version: on version 1.2.0 the key is "version1.2.0". A failed
// request, or a value that is not a whole number, counts as 0.
int ReadOpenAdSwitch(const Engine::HttpRequest& request) {
    if (request.Failed())
        return 0;
    std::string error = "it is no object";
    // A body that does not parse becomes null, so the one IsObject test below catches both broken
    // text and JSON of another kind.
    const Engine::Json switches = Engine::Json::Parse(request.Body(), &error).value_or(nullptr);
    if (!switches.IsObject())
        GameLog::Error("IOSAdTest Error getting response {:.200}", error);
    return Engine::Parse<int>(switches["version" + Engine::Device::AppVersion()].ToText()).value_or(0);
}

}  // namespace

void MediationAdNetwork::init() {
    // The flag is set on the first call. A second pass would attach the listeners again, and one
    // event would then be handled twice.
    if (std::exchange(m_isStarted, true))
        return GameLog::Error("(MediationAdNetwork) Already initialised");

    FetchOpenAdSwitch();
    Sdk().Initialize(Deployment::Text("MediationKey"));
    BiddingSdk::Initialize(Deployment::Text("BiddingAppId"));
    Taichi::Instance().InitTaichi();

    ListenToOpenAds();
    ListenToInterstitials();
    ListenToRewardedAds();
    ListenToBanner();
    // Only the app-open ad is loaded from here. Interstitials and rewarded ads wait for a call to
    // their cache methods, and the banner starts with its own bid request below.
    Sdk().OnInitialized.Add(this, [this] {
        GameLog::Debug("(MediationAdNetwork) The SDK is initialised");
        LoadOpenAd();
        m_initialized = true;
    });
    LoadBanner();
}

void MediationAdNetwork::showDebugView() {
    Sdk().SetVerboseLogging(true);
    Sdk().ShowDebugger();
}

void MediationAdNetwork::ReportRevenue(double revenue) {
    AnalyticDataHelper::Track("ad_revenue", {{"revenue", revenue}});
}

void MediationAdNetwork::StartUpdateRevenueJson() {
    Taichi::Instance().FetchThresholds(Deployment::Text("NetworkRevenueTableUrl"), nullptr);
}

// App-open ads

void MediationAdNetwork::FetchOpenAdSwitch() {
    const std::string url = Deployment::Text("ContentServerBase") + "/IOSPublic/other/adsplash_switch.json.txt";
    Fetch(this, url, [](const Engine::HttpRequest& request) {
        // This runs after a failed fetch too, with state 0, so the switch and the wait time are
        // set either way.
        const int state = ReadOpenAdSwitch(request);
        GameLog::Debug("[OpenAd] AdTest {}", state);
        DataManager::SetUseForAppTestOpenAdState(state);
        GlobalFunc::SetOpenAdWaitTime(DataManager::DefalutOpenAdWaitTime, true);
    });
}

void MediationAdNetwork::ListenToOpenAds() {
    AdEvents& events = Sdk().Events(AdFormat::AppOpen);
    events.Hidden.Add(this, [this] { LoadOpenAd(); });
    // The waits grow from 2 seconds to 4, 8 and so on while loads keep failing, and a load that
    // succeeds starts them over.
    events.LoadFailed.Add(this, [this] { Engine::Delay(this, m_openAdRetries.NextDelay(), [this] { LoadOpenAd(); }); });
    events.Loaded.Add(this, [this] { m_openAdRetries.Reset(); });
    events.DisplayFailed.Add(this, [](std::string_view error) { GameLog::Debug("[OpenAd] {}", error); });
}

void MediationAdNetwork::LoadOpenAd() {
    // The check lets start-up, a hidden ad and a late retry all call this without requesting an ad
    // that is already loaded.
    if (!Sdk().IsReady(AdUnitIds::OpenID()))
        Sdk().Load(AdFormat::AppOpen, AdUnitIds::OpenID());
}

// Interstitials

void MediationAdNetwork::ListenToInterstitials() {
    AdEvents& events = Sdk().Events(AdFormat::Interstitial);
    events.Clicked.Add(this, [] { AdsManager::instance->InterstitialAdClickedEvent(); });
    events.Loaded.Add(this, [] {
        AnalyticHelper::FireEvent(Event_Type::adi_load_success);
        AdsManager::instance->InterstitialAdReadyEvent();
    });
    events.LoadFailed.Add(this, [this](std::string_view error) { OnInterstitialLoadFailed(error); });
    events.DisplayFailed.Add(this, [this] {
        AdsManager::instance->InterstitialAdShowFailedEvent();
        cacheInterstitialVideo();
    });
    events.Hidden.Add(this, [this] {
        // The next load is requested before the manager hears of the close, so it is already under
        // way when the manager's callback runs.
        cacheInterstitialVideo();
        AdsManager::instance->InterstitialAdClosedEvent();
    });
    events.Displayed.Add(this, [] {
        ReportImpression(MediationSdk::Revenue());
        // Counted when the ad appears, not when it is asked for, so an ad that fails to display
        // does not use up the day's count.
        ++DataManager::DayAdiCount;
    });
}

void MediationAdNetwork::OnInterstitialLoadFailed(std::string_view error) {
    AdsManager::instance->InterstitialAdLoadFailedEvent(error);
    // Both units can fail within the same two seconds. One pending retry is enough, since it goes
    // over both units. While the device is offline no retry is set, and the next attempt comes
    // from another call to cacheInterstitialVideo.
    if (!m_interstitialRetry.IsRunning() && Engine::Device::IsOnline())
        m_interstitialRetry = Engine::Delay(this, kInterstitialRetrySeconds, [this] { LoadInterstitial(); });
}

bool MediationAdNetwork::isInterstitialVideoAvailable() const {
    return isInterstitialVideoAvailable_1() || isInterstitialVideoAvailable_New();
}

bool MediationAdNetwork::isInterstitialVideoAvailable_1() {
    return isInterstitialVideoAvailableStr(AdUnitIds::Interstitial_android());
}

bool MediationAdNetwork::isInterstitialVideoAvailable_New() {
    return isInterstitialVideoAvailableStr(AdUnitIds::Interstitial_android2());
}

bool MediationAdNetwork::isInterstitialVideoAvailableStr(const std::string& unit) {
    return Sdk().IsReady(unit);
}

void MediationAdNetwork::cacheInterstitialVideo() {
    const std::array units{AdUnitIds::Interstitial_android(), AdUnitIds::Interstitial_android2()};
    // Only the first call takes this path. The flag is cleared before the bid arrives, so a call
    // made in the meantime goes straight to the plain loads below.
    if (std::exchange(m_isFirstLoadIntersAd, false)) {
        const auto onBid = [units](const BiddingSdk::Bid& bid) {
            // The bid belongs to the primary unit alone and must be attached before Load, so that
            // the request carries it. The second unit waits for the same answer.
            AttachBid(units.front(), bid);
            for (const std::string& unit : units)
                Sdk().Load(AdFormat::Interstitial, unit);
        };
        return BiddingSdk::Request(kVideoSize.x, kVideoSize.y, AdUnitIds::BidInterstitialVideoSlotId(), {this, onBid});
    }
    for (const std::string& unit : units) {
        // Showing one unit leaves the other's ad in stock, so only the missing one is requested
        // and tracked.
        if (!Sdk().IsReady(unit)) {
            Sdk().Load(AdFormat::Interstitial, unit);
            AnalyticDataHelper::Track("adi_request_load");
        }
    }
}

void MediationAdNetwork::showInterstitialVideo() {
    std::array units{AdUnitIds::Interstitial_android(), AdUnitIds::Interstitial_android2()};
    if (ReviveWnd::Exist())
        std::ranges::reverse(units);

    // Takes the first ready unit in the order set above. With the revive window open, the primary
    // unit is shown only if the second has nothing ready.
    const auto ready = std::ranges::find_if(units, isInterstitialVideoAvailableStr);
    // With nothing ready, the manager gets no show event.
    if (ready == units.end())
        return;
    Sdk().Show(*ready);
    AdsManager::instance->InterstitialAdShowEvent();
}

// Rewarded ads

void MediationAdNetwork::ListenToRewardedAds() {
    AdEvents& events = Sdk().Events(AdFormat::Rewarded);
    events.Loaded.Add(this, [this] {
        AnalyticHelper::FireEvent(Event_Type::adv_load_success);
        m_rewardedRetries.Reset();
    });
    events.LoadFailed.Add(this, [this](std::string_view error) { OnRewardedLoadFailed(error); });
    events.DisplayFailed.Add(this, [this](std::string_view error) {
        ReportFailedUnlock();
        cacheAdVideo();
        AdsManager::instance->RewardedVideoAdShowFailedEvent(error);
    });
    events.Displayed.Add(this, [] {
        AnalyticHelper::FireEvent(Event_Type::adv_show_success);
        AdsManager::instance->RewardedVideoAdDidOpen();
    });
    events.Clicked.Add(this, [] { AdsManager::instance->RewardedVideoAdDidClick(); });
    events.Hidden.Add(this, [this] {
        cacheAdVideo();
        AdsManager::instance->RewardedVideoAdDidClose();
    });
    // Revenue is reported with the reward, whereas interstitials report it on display. An ad
    // closed before its reward therefore adds nothing here.
    events.ReceivedReward.Add(this, [] {
        RewardedVideoAdEndedEvent();
        ReportImpression(MediationSdk::Revenue());
    });
}

void MediationAdNetwork::OnRewardedLoadFailed(std::string_view error) {
    // The retry is scheduled before the on-screen test, so loading goes on while an ad is being
    // watched. The waits are 2, 4, 8, 16, 32 and 64 seconds, then none, then 2 again.
    Engine::Delay(this, m_rewardedRetries.NextDelay(), [this] { LoadRewardedAd(); });
    // The next ad's failure says nothing of the one being watched, and must not cost its reward.
    if (AdsManager::instance->IsRewardedAdOnScreen())
        return;
    ReportFailedUnlock();
    // With no ad on screen, a failed load reaches the manager by the same route as a failed
    // display.
    AdsManager::instance->RewardedVideoAdShowFailedEvent(error);
}

bool MediationAdNetwork::isAdVideoAvailable() const {
    return Sdk().IsReady(AdUnitIds::Reward_Android());
}

void MediationAdNetwork::cacheAdVideo() {
    Sdk().Load(AdFormat::Rewarded, AdUnitIds::Reward_Android());
}

// The place is only logged; the same rewarded unit is shown for all places.
void MediationAdNetwork::showAdVideo(std::string_view placeId) {
    GameLog::Debug("(MediationAdNetwork) showAdVideo {}", placeId);
    showAdVideo();
}

void MediationAdNetwork::showAdVideo() {
    Sdk().Show(AdUnitIds::Reward_Android());
}

void MediationAdNetwork::RewardedVideoAdEndedEvent() {
    AdsManager::instance->RewardedVideoAdDidGiven();
}

// The banner

void MediationAdNetwork::ListenToBanner() {
    AdEvents& events = Sdk().Events(AdFormat::Banner);
    events.LoadFailed.Add(this, [this] {
        AdsManager::instance->CreateBanner(AdUnitIds::BannerId(), BannerPosition::BottomCenter);
        bannerStatus = BANNER_STATUS::FAILED;
    });
    events.Loaded.Add(this, [this] {
        // The load can finish long after the request, when the player may already be in the song
        // list, so the window is checked at this point.
        if (SongListWnd::Exist())
            AdsManager::instance->HideBanner();
        bannerStatus = BANNER_STATUS::LOADED;
    });
    // This event hands over the amount itself, so the report function can serve directly as the
    // listener.
    events.RevenuePaid.Add(this, ReportImpression);
}

void MediationAdNetwork::LoadBanner() {
    const auto onBid = [](const BiddingSdk::Bid& bid) {
        const std::string& unit = AdUnitIds::BannerId();
        AttachBid(unit, bid);
        // The bid is attached before the banner is created, so that its first request can use it.
        // The banner is then hidden until something asks for it to be shown.
        AdsManager::instance->CreateBanner(unit, BannerPosition::BottomCenter);
        Sdk().SetExtraParameter(unit, "allow_pause_auto_refresh_immediately", "true");
        AdsManager::instance->HideBanner();
    };
    const glm::ivec2 size = MediationSdk::IsTablet() ? kTabletBannerSize : kPhoneBannerSize;
    BiddingSdk::Request(size.x, size.y, AdUnitIds::BidBannerSlotId(), {this, onBid});
}
