#pragma once

#include "Services/Ads/AdNetwork.h"
#include "Services/Ads/BackOff.h"

/// The ad network on the mediation and header-bidding SDKs: it keeps every unit loaded, passes their events on to the
/// ad layer, and their revenue to the milestones.
class MediationAdNetwork : public AdNetwork {
public:
    void init() override;

    bool isAdVideoAvailable() const override;
    void cacheAdVideo() override;
    void showAdVideo(std::string_view placeId) override;

    bool isInterstitialVideoAvailable() const override;
    void cacheInterstitialVideo() override;
    /// The primary unit goes first, except over the revive offer.
    void showInterstitialVideo() override;

    void LoadOpenAd() override;
    void showDebugView() override;

    static void ReportRevenue(double revenue);

private:
    void FetchOpenAdSwitch();
    void ListenToOpenAds();
    void ListenToInterstitials();
    void ListenToRewardedAds();
    void ListenToBanner();
    void OnInterstitialLoadFailed(std::string_view error);
    void OnRewardedLoadFailed(std::string_view error);
    void LoadBanner();

    BackOff m_rewardedRetries;
    BackOff m_openAdRetries;
    Engine::RoutineHandle m_interstitialRetry;
    bool m_isStarted = false;
    bool m_isFirstLoadIntersAd = true;  // the first goes through header bidding
};
