/*
 * Answers the host's requests for an app-open ad and reports the ads that were shown. One flag,
 * m_canShow, carries the decision: it falls five seconds after the first frame or when a request
 * is granted, whichever comes first. Nothing raises it again during the launch.
 */
#include "Services/Ads/OpenAdManager.h"

#include "Engine/Core/Jobs.h"
#include "Engine/Storage/Stored.h"
#include "Framework/Core/GameLog.h"
#include "Services/Ads/AppOpenPlugin.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"

REGISTER_COMPONENT(OpenAdManager);

namespace {

constexpr float kGreetingSeconds = 5;  // after these the player is playing, and is left alone

}  // namespace

void OpenAdManager::OnFirstFrame() {
    Engine::Delay(this, kGreetingSeconds, [this] { m_canShow = false; });
}

void OpenAdManager::ShouldShowOpenAdHot(const std::string& data) {
    GameLog::Debug("[OpenAd] ShouldShowOpenAdHot {}", data);
    AnalyticHelper::FireEvent("open_ads_shouldshow", {{"index", data}});

    Engine::Stored<bool> isFirstInGame{"open_ad_manager_first", true};
    if (m_canShow && !isFirstInGame) {
        // Lowered before the job is posted, so a second request cannot post another ad.
        m_canShow = false;
        Engine::Jobs::Post(this, [data] { ShowAppOpenAds(data); });
    }
    // Written after the test above, so the first request on an installation shows nothing and only
    // later ones can pass.
    isFirstInGame = false;
}

void OpenAdManager::ShowAppOpenAds(const std::string& data) {
    GameLog::Debug("[OpenAd] ShowAppOpenAds {}", data);
    AnalyticHelper::FireEvent("open_ads_shouldshow");
    AppOpenPlugin::ShowAdIfAvailable();
}

void OpenAdManager::AppOpenAdsCallBack(const std::string& data) {
    GameLog::Debug("[OpenAd] AppOpenAdsCallBack {}", data);
    AnalyticHelper::FireEvent("open_ads_show_success", {{"index", data}});
    AnalyticDataHelper::Track("open_ads_show_success", {{"page", data}});
}
