/*
 * Covers loading with one tip at a time, chosen anew when the window opens and when it is shown
 * again.
 */
#include "Screens/Run/LoadingWnd.h"

#include "Data/DataManager.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/Slider.h"
#include "Framework/Core/UILocalization.h"
#include "Run/GameManager.h"
#include "Services/Ads/AdsManager.h"

namespace {

constexpr int kTipCount = 4;

/// From 1: each tip in turn, and once all were seen, any.
int NextTip() {
    // The count stops at 4: starting from 0, four calls give 1, 2, 3 and 4, and later calls draw
    // at random without changing it.
    Engine::Stored<int> shownInOrder{"LoadingWndTipShowedNum", 0};
    return shownInOrder < kTipCount ? (++shownInOrder).Get() : Engine::Random::Range(1, kTipCount + 1);
}

}  // namespace

void LoadingWnd::OnOpen() {
    OnClick("BackBtn", [] { GameManager::Instance().LoadFailAndBack(); });
    RandomShowTip();
}

void LoadingWnd::OnActive() {
    if (!DataManager::IsFirstStart)
        AdsManager::instance->ShowBannerNotFirst();
    Window::OnActive();
}

void LoadingWnd::RandomShowTip() {
    // `m_activeTip` is the only record of the visible tip, so it is hidden before being replaced.
    SetVisible(m_activeTip, false);
    m_activeTip = Control(fmt::format("tip{}", NextTip()));
    SetVisible(m_activeTip, true);
}

float LoadingWnd::GetSliderValue() const {
    return Control<Engine::Slider>("Slider")->Value();
}

void LoadingWnd::UpdateInfoText() {
    SetText("InfoText", UILocalization::Name("use_headphones_for_best_experience"));
}
