/*
 * Runs the rewarded ads, interstitials and banner of the game on top of an AdNetwork. A rewarded
 * request passes the daily limit, waits under an overlay for an ad to load and then shows it; the
 * network's events come back to the handlers here, which pick the listener to call. Whether a
 * reward is due is carried between those events by m_playState. Both full-screen kinds lengthen
 * the wait for open ads while they show, and each way of ending must restore it.
 */
#include "Services/Ads/AdsManager.h"

#include "Data/DataManager.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Storage/Settings.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/ClickManger.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Framework/Windows/WindowManager.h"
#include "Screens/Menu/StoreWnd.h"
#include "Services/Ads/AdWatingWnd.h"
#include "Services/Ads/BeforeAdiWnd.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"
#include "Services/Sdk/MediationSdk.h"

using Engine::DateTime;

REGISTER_COMPONENT(AdsManager);

namespace {

// In seconds.
constexpr float kFirstLoadDelay = 1;
constexpr float kSdkPoll = 0.1f;
constexpr float kOverlayTime = 3;
constexpr float kReloadWait = 2;
constexpr float kSecondTryDelay = 3;
constexpr double kMainMenuInterstitialGap = 300;
// These two are the waits set for open ads while another ad is on screen; ReleaseOpenAds puts the
// default back.
constexpr int kHoldForRewardedAd = 3600;
constexpr int kHoldForInterstitial = 60;

void ReleaseOpenAds() {
    GlobalFunc::SetOpenAdWaitTime(DataManager::DefalutOpenAdWaitTime, false);
}

// Gives an empty value when no window is active.
EventValue ActivePage() {
    const Ref<IWindow> window = WindowManager::ActiveWindow();
    return window ? EventValue(std::string(window->ClassName())) : EventValue();
}

bool IsOpen(std::string_view windowClass) {
    return static_cast<bool>(WindowManager::GetWindow(windowClass));
}

}  // namespace

void AdsManager::Describe(Engine::Fields<AdsManager>& fields) {
    fields.Add("mAdNetwork", &AdsManager::mAdNetwork);
}

void AdsManager::OnCreate() {
    // The first manager stays; a later one destroys itself without touching the shared instance.
    if (instance)
        return Self().Destroy();
    instance = this;
    m_lastIntersTime = DateTime::Now();
}

void AdsManager::OnFirstFrame() {
    mAdNetwork->init();
}

// Load, FAIL and CLOSE last only until the next update. GIVEN is left alone, since
// RewardedVideoAdDidClose still has to read it.
void AdsManager::OnUpdate() {
    if (m_playState == AdPlayState::Load)
        m_playState = AdPlayState::PLAY;
    else if (m_playState == AdPlayState::FAIL || m_playState == AdPlayState::CLOSE)
        m_playState = AdPlayState::NONE;
}

void AdsManager::CheckAdLoad() {
    StartRoutine(LoadAds(kFirstLoadDelay, true));
    // Should an ad ever leave the game muted, the next touch mends it.
    ClickManger::Instance().PointDownEvent.Add(this, [] { Engine::Audio::SetListenerVolume(1); });
}

// Waits for the network to be initialised before caching anything. Later calls fetch only an
// interstitial; rewarded ads are then cached when one is asked for.
Engine::Routine AdsManager::LoadAds(float delay, bool isFirstLoad) {
    while (!mAdNetwork->isInitialized())
        co_await Engine::Seconds(kSdkPoll);
    if (delay > 0)
        co_await Engine::Seconds(delay);

    mAdNetwork->cacheInterstitialVideo();
    if (isFirstLoad && !IsAdVideoAvailable())
        mAdNetwork->cacheAdVideo();
}

// The handlers report whatever was set here last, so set it before asking for an ad.
void AdsManager::SetAdPosition(std::string position, std::string type) {
    m_currentAdPosition = std::move(position);
    m_currentAdType = std::move(type);
}

// Several of these windows can be open together, and the first match decides. With the song list
// and the store both open, the answer is 2, not 3 or 4.
std::string AdsManager::GetAdsSituation() {
    if (IsOpen("ReviveWnd"))
        return "1";
    if (IsOpen("GetDiamondWnd")) {
        GameLog::Error("(AdsManager) situation 8");
        return "8";
    }
    if (IsOpen("SongListWnd"))
        return "2";
    if (IsOpen("SettlementWnd"))
        return IsOpen("GetRewardWnd") ? "5" : "6";
    if (StoreWnd::Exist())
        return StoreWnd::Instance()->eStoreType == EStoreType::Hair ? "4" : "3";
    return IsOpen("PrepareWnd") ? "7" : "2";
}

bool AdsManager::isFirstOpenDIYSong() {
    return Engine::Settings::GetInt("isFirstOpenDIYSong") == 0;
}
void AdsManager::SetIsFirstOpenDIYSong(bool isFirst) {
    // Stored the other way round: 0 stands for the first time, so passing false writes 1.
    Engine::Settings::SetInt("isFirstOpenDIYSong", !isFirst);
}

// Rewarded ads

void AdsManager::RemoveAllRewardListeners() {
    m_onRewardAdDidClose = m_onRewardAdNoCompleteClose = m_onRewardAdFail = nullptr;
}

void AdsManager::TryShowRewardAds(AdsType type, const std::string& page, Callback<std::string> failCallback,
                                  bool wait) {
    // Over the daily limit, the registered fail listener is called; failCallback is kept for an ad
    // that could not be loaded in time.
    if (DataManager::DayAdvCount > Adv_Max) {
        HintBoxWnd::Show(UILocalization::Name("guanggao_shangxian"));
        return m_onRewardAdFail();
    }
    AnalyticHelper::FireEvent(Event_Type::adv_request);
    AnalyticDataHelper::AdsShouldshow(page, 0, static_cast<int>(type), 0);
    StartRoutine(WaitForRewardAd(type, std::move(failCallback), wait));
}

Engine::Routine AdsManager::WaitForRewardAd(AdsType type, Callback<std::string> failCallback, bool wait) {
    AdWatingWnd::Show(kOverlayTime);
    if (!IsAdVideoAvailable())
        mAdNetwork->cacheAdVideo();
    // The overlay's time is checked only between reloads. With 3 seconds of overlay and 2 between
    // tries, the check after 2 seconds goes on and the one after 4 gives up.
    while (!IsAdVideoAvailable() && !AdWatingWnd::NeedClose()) {
        co_await Engine::Seconds(kReloadWait);
        mAdNetwork->cacheAdVideo();
    }
    AdWatingWnd::SetClose();

    // Asked again, because the loop also ends when the time runs out.
    if (IsAdVideoAvailable()) {
        AnalyticHelper::FireEvent(Event_Type::gt_ad_send, {{"ad_type", "adv"}, {"ad_code", "ad_available"}});
        ShowRewardAds(type, wait);
    } else {
        HintBoxWnd::Show(UILocalization::Name("network_failed"));
        failCallback("error");
        AnalyticHelper::FireEvent(Event_Type::gt_ad_send, {{"ad_type", "adv"}, {"ad_code", "ad_not_available"}});
    }
}

void AdsManager::ShowRewardAds(AdsType type, bool wait) {
    if (!IsAdVideoAvailable()) {
        mAdNetwork->cacheAdVideo();
        if (wait)
            Engine::Delay(this, kSecondTryDelay, [this] { ShowRewardAds(m_currentAdsType, false); });
        return;
    }
    m_isRewardedAdOnScreen = true;
    // Set before the ad is shown, as the report made on closing reads it.
    m_currentAdsType = type;
    mAdNetwork->showAdVideo(Engine::EnumName(type));
    GlobalFunc::SetOpenAdWaitTime(kHoldForRewardedAd, false);
}

void AdsManager::RewardedVideoAdDidOpen() {
    AnalyticHelper::FireEvent(
        Event_Type::gt_ad_show,
        {{"ad_type", "adv"}, {"ad_position", m_currentAdPosition}, {"ad_position_type", m_currentAdType}}, true, true);
    AnalyticDataHelper::SetAddTotalAdvShow(1);
    m_playState = AdPlayState::Load;
}

void AdsManager::RewardedVideoAdDidGiven() {
    AnalyticHelper::FireEvent(Event_Type::adv_show_success,
                              {{"ad_position", m_currentAdPosition}, {"ad_position_type", m_currentAdType}});
    // Only notes that the reward was earned; the listener runs when the ad closes.
    m_playState = AdPlayState::GIVEN;
}

void AdsManager::RewardedVideoAdDidClick() {
    AnalyticHelper::FireEvent(Event_Type::adv_adclick, {{"ad_position", m_currentAdPosition}});
}

void AdsManager::RewardedVideoAdDidClose() {
    m_isRewardedAdOnScreen = false;
    ReleaseOpenAds();
    if (StoreWnd::Exist())
        StoreWnd::Instance()->TrackShopUnlockClick(1);

    // Has to be read before the state changes to CLOSE below. Only a watched ad counts towards the
    // daily limit.
    const bool isWatched = m_playState == AdPlayState::GIVEN;
    if (isWatched)
        ++DataManager::DayAdvCount;
    // The slot is emptied before the listener runs, so each registration fires once, and one that
    // the listener itself adds is not wiped out.
    std::exchange(isWatched ? m_onRewardAdDidClose : m_onRewardAdNoCompleteClose, nullptr)();

    ReportRewardAdEnd(isWatched ? "success" : "skip");
    m_playState = AdPlayState::CLOSE;
    AnalyticDataHelper::AdsShowSucceed(
        {{"page", ActivePage()}, {"event_situation", static_cast<int>(m_currentAdsType)}});
}

void AdsManager::RewardedVideoAdShowFailedEvent(std::string_view error) {
    GameLog::Debug("(AdsManager) The rewarded ad failed: {}", error);
    m_isRewardedAdOnScreen = false;
    m_playState = AdPlayState::FAIL;
    ReportRewardAdEnd("fail");
    // A failed ad must end the hold too, or open ads would keep the hour-long wait set for
    // rewarded ones.
    ReleaseOpenAds();
    m_onRewardAdFail();
}

void AdsManager::ReportRewardAdEnd(const char* result) const {
    // The reports are keyed on the blanks that end two of these names.
    AnalyticHelper::FireEvent(Event_Type::gt_ad_show_end, {{"ad_type", "adv"},
                                                           {"ad_position", m_currentAdPosition},
                                                           {"ad_position_type ", m_currentAdType},
                                                           {"result ", result}});
}

// Interstitials

void AdsManager::ShowInterstitialVideo(AdType type, const std::string& page, Callback<> successCallback,
                                       Callback<> failCallback, bool isOpenBeforeAdiWnd) {
    if (DataManager::DayAdiCount > Adi_Max) {
        GameLog::Debug("(AdsManager) No more interstitials today");
        return failCallback();
    }
    AdiAvailable = false;
    // Cleared even if no ad turns out to be ready, so from here on GetShowIntersPastTime measures
    // real time.
    m_isFirstInters = false;
    AnalyticDataHelper::AdsShouldshow(page, 0, static_cast<int>(type), 0);
    AnalyticHelper::FireEvent(Event_Type::adi_shouldshow, {{"ad_position", m_currentAdPosition}});
    AnalyticDataHelper::Track("adi_shouldshow", {{"page", m_currentAdPosition}});
    AnalyticHelper::FireEvent(Event_Type::adi_request);

    if (!IsInterstitVideoAvailable()) {
        AdiAvailable = true;
        failCallback();
        // Fetches an interstitial for the next request, since this one found none.
        StartRoutine(LoadAds(0, false));
        return;
    }
    if (isOpenBeforeAdiWnd)
        GlobalFunc::OpenWnd<BeforeAdiWnd>();
    else
        PlayInterstitial();
    AdiAvailable = true;
    AnalyticHelper::FireEvent(Event_Type::adi_show_success, {{"ad_position", m_currentAdPosition}});
    AnalyticDataHelper::Track("adi_show_success", {{"page", ActivePage()}});
    successCallback();
    m_lastIntersTime = DateTime::Now();
}

void AdsManager::PlayInterstitial() {
    // Set before the ad comes up; the closed and failed events restore the default.
    GlobalFunc::SetOpenAdWaitTime(kHoldForInterstitial, false);
    mAdNetwork->showInterstitialVideo();
}

// Gives 0 until an interstitial has been asked for, so the main menu can never be the first to
// show one.
double AdsManager::GetShowIntersPastTime() const {
    return m_isFirstInters ? 0 : DateTime::Now().SecondsSince(m_lastIntersTime);
}

void AdsManager::CheckShowInterVideoMainMenu() {
    // More than 300 seconds must have passed: at 299 nothing happens, at 301 an interstitial is
    // requested.
    if (GetShowIntersPastTime() > kMainMenuInterstitialGap)
        ShowInterstitialVideo(AdType::ShowInts, "SongListWnd");
}

void AdsManager::InterstitialAdReadyEvent() {
    GameLog::Debug("(AdsManager) An interstitial is ready");
}

void AdsManager::InterstitialAdLoadFailedEvent(std::string_view error) {
    GameLog::Debug("(AdsManager) An interstitial failed to load: {}", error);
}

void AdsManager::InterstitialAdShowEvent() {
    m_playState = AdPlayState::Load;
    AnalyticDataHelper::SetAddTotalAdiShow(1);
}

void AdsManager::InterstitialAdShowFailedEvent() {
    m_playState = AdPlayState::FAIL;
    ReleaseOpenAds();
    // Runs on failure as well as on closing, so a screen that waits for the ad to end, such as the
    // results, still goes on.
    ShowIntersAdCallback();
}

void AdsManager::InterstitialAdClickedEvent() {
    AnalyticHelper::FireEvent(Event_Type::adi_adclick, {{"ad_position", m_currentAdPosition}});
}

void AdsManager::InterstitialAdClosedEvent() {
    // Starts loading the next interstitial at once, so that it has the time until the next request
    // to arrive.
    StartRoutine(LoadAds(0, false));
    m_playState = AdPlayState::CLOSE;
    ReleaseOpenAds();
    ShowIntersAdCallback();
}

// The banner

void AdsManager::CreateBanner(const std::string& unit, BannerPosition position) {
    MediationSdk::Instance().CreateBanner(unit, position, Engine::kBlack);
}

// The banner is driven through the SDK directly, so the network's status has to be updated by hand
// here and in HideBanner.
void AdsManager::ShowBanner() {
    MediationSdk::Instance().ShowBanner();
    mAdNetwork->bannerStatus = AdNetwork::BANNER_STATUS::SHOWED;
}

void AdsManager::ShowBannerNotFirst() {
    // The count goes up each time a results screen opens, so no banner appears here before the
    // first of them.
    if (DataManager::OpenSettlementWndTimes > 0)
        ShowBanner();
}

void AdsManager::HideBanner() {
    MediationSdk::Instance().HideBanner();
    mAdNetwork->bannerStatus = AdNetwork::BANNER_STATUS::HIDE;
}
