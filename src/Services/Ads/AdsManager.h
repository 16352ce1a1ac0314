#pragma once

#include "Engine/Core/DateTime.h"
#include "Services/Ads/AdNetwork.h"
#include "Services/Ads/AdsType.h"
#include "Services/Sdk/BannerPosition.h"

enum class AdPlayState { NONE, Load, PLAY, GIVEN, FAIL, CLOSE };

/// The game's one front end for ads: daily caps, the wait for a rewarded ad, its outcome, and the ad events.
///
///     AdsManager::instance->AddRewardedViewCallback({this, [this] { Revive(); }});
///     AdsManager::instance->TryShowRewardAds(AdsType::revive, "ReviveWnd");
class AdsManager : public Engine::Component {
public:
    static inline Ref<AdsManager> instance;

    // A request is refused once the day's count is above its cap.
    int Adv_Max = 30;
    int Adi_Max = 20;
    /// False only while an interstitial request is being decided.
    bool AdiAvailable = false;
    /// Runs when an interstitial closes or fails to display.
    Callback<> ShowIntersAdCallback;
    Ref<AdNetwork> mAdNetwork;

    static void Describe(Engine::Fields<AdsManager>& fields);

    /// The first load, once the tables are in.
    void CheckAdLoad();
    void ShowDebugView() { mAdNetwork->showDebugView(); }
    void SetAdPosition(std::string position, std::string type);
    /// A code for the screen that the player is on.
    static std::string GetAdsSituation();
    static bool isFirstOpenDIYSong();
    static void SetIsFirstOpenDIYSong(bool isFirst);

    // Rewarded ads. Each outcome has one listener: the last one set.

    void AddRewardedViewCallback(Callback<> watched) { m_onRewardAdDidClose = std::move(watched); }
    void AddRewardedViewNoCompleteCallback(Callback<> closedEarly) {
        m_onRewardAdNoCompleteClose = std::move(closedEarly);
    }
    void AddRewardAdFailCallback(Callback<> failed) { m_onRewardAdFail = std::move(failed); }
    void RemoveAllRewardListeners();
    void ClearAllAdCallback() { RemoveAllRewardListeners(); }
    bool IsAdVideoAvailable() const { return mAdNetwork->isAdVideoAvailable(); }
    /// Waits a few seconds for an ad and shows it; `failCallback` gets "error" when none came.
    void TryShowRewardAds(AdsType type, const std::string& page, Callback<std::string> failCallback = nullptr,
                          bool wait = true);

    // Interstitials

    bool IsInterstitVideoAvailable() const { return mAdNetwork->isInterstitialVideoAvailable(); }
    /// One of the two callbacks runs before this returns.
    void ShowInterstitialVideo(AdType type, const std::string& page, Callback<> successCallback = nullptr,
                               Callback<> failCallback = nullptr, bool isOpenBeforeAdiWnd = false);
    /// Shows the loaded interstitial, whatever the cap, and holds app-open ads back.
    void PlayInterstitial();
    /// Seconds since the last interstitial; 0 until one was asked for.
    double GetShowIntersPastTime() const;
    void CheckShowInterVideoMainMenu();

    // The banner

    void CreateBanner(const std::string& unit, BannerPosition position);
    void ShowBanner();
    /// Spares a player who has not finished a run yet.
    void ShowBannerNotFirst();
    void HideBanner();
    AdNetwork::BANNER_STATUS GetBannerStatus() const { return mAdNetwork->bannerStatus; }

    // What the network reports

    bool IsRewardedAdOnScreen() const { return m_isRewardedAdOnScreen; }
    AdPlayState PlayState() const { return m_playState; }
    void RewardedVideoAdDidOpen();
    void RewardedVideoAdDidGiven();
    void RewardedVideoAdDidClick();
    void RewardedVideoAdDidClose();
    void RewardedVideoAdShowFailedEvent(std::string_view error);
    void RewardedVideoAdSkipped() { mAdNetwork->cacheAdVideo(); }
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(std::string_view error);
    void InterstitialAdShowEvent();
    void InterstitialAdShowFailedEvent();
    void InterstitialAdClickedEvent();
    void InterstitialAdClosedEvent();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Engine::Routine LoadAds(float delay, bool isFirstLoad);
    Engine::Routine WaitForRewardAd(AdsType type, Callback<std::string> failCallback, bool wait);
    void ShowRewardAds(AdsType type, bool wait);
    void ReportRewardAdEnd(const char* result) const;

    AdPlayState m_playState = AdPlayState::NONE;
    AdsType m_currentAdsType = AdsType::songlist;
    std::string m_currentAdPosition;
    std::string m_currentAdType;
    Engine::DateTime m_lastIntersTime;
    bool m_isFirstInters = true;
    bool m_isRewardedAdOnScreen = false;
    Callback<> m_onRewardAdDidClose;
    Callback<> m_onRewardAdNoCompleteClose;
    Callback<> m_onRewardAdFail;
};
