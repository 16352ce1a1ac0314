/*
 * Asks the game about an app-open ad one second after the first frame and again on each resume,
 * unless a hold is running. Each question gets a running number, and the latest number goes to
 * OpenAdManager when an app-open ad is displayed.
 */
#include "Services/Ads/AppOpenPlugin.h"

#include "Services/Ads/AdUnitIds.h"
#include "Services/Ads/OpenAdManager.h"
#include "Services/Sdk/MediationSdk.h"

REGISTER_COMPONENT(AppOpenPlugin);

namespace {

constexpr float kFirstQuestionDelay = 1;  // seconds, by which time the ad has loaded

}  // namespace

void AppOpenPlugin::SetOpenAdWaitTime(int seconds) {
    *m_heldUntil = Engine::Time::RealNow() + seconds;
}

bool AppOpenPlugin::IsHeld() {
    return Engine::Time::RealNow() < *m_heldUntil;
}

void AppOpenPlugin::ShowAdIfAvailable() {
    MediationSdk& sdk = MediationSdk::Instance();
    // The hold is tested again here, because one may have begun since Ask passed its own test.
    if (Engine::Deployment::Flag("AppOpenAds") && !IsHeld() && !sdk.IsShowing() && sdk.IsReady(AdUnitIds::OpenID()))
        sdk.Show(AdUnitIds::OpenID());
}

void AppOpenPlugin::OnFirstFrame() {
    MediationSdk::Instance().Events(AdFormat::AppOpen).Displayed.Add(this, [this] {
        OpenAdManager::Instance->AppOpenAdsCallBack(std::to_string(m_questions));
    });
    Engine::Delay(this, kFirstQuestionDelay, [this] { Ask(); });
}

void AppOpenPlugin::OnAppPause(bool paused) {
    if (!paused)
        Ask();
}

void AppOpenPlugin::Ask() {
    // A question that is held back takes no number.
    if (!IsHeld())
        OpenAdManager::Instance->ShouldShowOpenAdHot(std::to_string(++m_questions));
}
