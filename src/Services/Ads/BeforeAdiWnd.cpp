/*
 * Drains a progress image over 0.8 seconds, then plays the interstitial if AdiAvailable is set,
 * and hides the window either way.
 */
#include "Services/Ads/BeforeAdiWnd.h"

#include "Services/Ads/AdsManager.h"
#include "Services/Analytics/AnalyticDataHelper.h"
#include "Services/Analytics/AnalyticHelper.h"

namespace {

constexpr float kSeconds = 0.8f;

}  // namespace

void BeforeAdiWnd::CheckPlayAdiAndHide() {
    // When the countdown is cut short, its routine must end here, or it would run out later and
    // play a second ad.
    StopTiming();
    if (AdsManager::instance->AdiAvailable)
        AdsManager::instance->PlayInterstitial();
    Hide();
}

void BeforeAdiWnd::StartTiming() {
    AnalyticHelper::SetPageShow("adi_page");
    AnalyticDataHelper::SetPageShow("adi_page");
    // Opening and showing both start the countdown, so an earlier one is stopped first.
    StopTiming();
    m_timing = StartRoutine(Timing());
}

Engine::Routine BeforeAdiWnd::Timing() {
    for (float elapsed = 0; elapsed < kSeconds;) {
        elapsed += Engine::Time::Delta();
        // The last frame can overshoot 0.8 seconds, hence the floor at 0; 0.2 seconds in, the fill
        // is 0.75.
        SetFill("progressImg", std::max(0.0f, 1 - elapsed / kSeconds));
        co_await Engine::NextFrame();
    }
    CheckPlayAdiAndHide();
}
