#pragma once

#include "Services/Ads/AdNetwork.h"
#include "Services/Ads/BackOff.h"

/// The ad network on the mediation and header-bidding SDKs: it keeps every unit loaded, passes their events on to the
/// ad layer, and their revenue to the milestones.
class MediationAdNetwork : public AdNetwork {
public:
    using AdNetwork::isAdVideoAvailable;
    using AdNetwork::isInterstitialVideoAvailable;

    void init() override;

    bool isAdVideoAvailable() const override;
    void cacheAdVideo() override;
    void showAdVideo() override;
    void showAdVideo(std::string_view placeId) override;
    /// An ad that ran to its end has earned its reward.
    static void RewardedVideoAdEndedEvent();

    bool isInterstitialVideoAvailable() const override;
    /// Of the primary unit, of the second, and of any.
    static bool isInterstitialVideoAvailable_1();
    static bool isInterstitialVideoAvailable_New();
    static bool isInterstitialVideoAvailableStr(const std::string& unit);
    void cacheInterstitialVideo() override;
    /// The primary unit goes first, except over the revive offer.
    void showInterstitialVideo() override;

    void LoadOpenAd() override;
    void showDebugView() override;

    static void ReportRevenue(double revenue);
    /// Stores the network's own copy of the revenue thresholds, for the next launch.
    void StartUpdateRevenueJson();

private:
    void FetchOpenAdSwitch();
    void ListenToOpenAds();
    void ListenToInterstitials();
    void ListenToRewardedAds();
    void ListenToBanner();
    void OnInterstitialLoadFailed(std::string_view error);
    void OnRewardedLoadFailed(std::string_view error);
    void LoadRewardedAd() { cacheAdVideo(); }
    void LoadInterstitial() { cacheInterstitialVideo(); }
    void LoadBanner();

    BackOff m_rewardedRetries;
    BackOff m_openAdRetries;
    Engine::RoutineHandle m_interstitialRetry;
    bool m_isStarted = false;
    bool m_isFirstLoadIntersAd = true;  // the first goes through header bidding
};
