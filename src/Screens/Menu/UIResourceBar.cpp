/*
 * Shows diamonds and level in two layouts at once, writing each number to both texts. ShowDiamonds
 * records what is on screen, which lets a count-up start from there, and the taps on either
 * diamond display feed one shared counter.
 */
#include "Screens/Menu/UIResourceBar.h"

#include "Data/DataManager.h"
#include "DevTools/CheatWnd2.h"
#include "Engine/Ui/RectTransform.h"
#include "Framework/App/GlobalFunc.h"

namespace {

constexpr const char* kDiamondTexts[] = {"Ingame/diamondvalue", "Normal/diamondvalue"};
constexpr const char* kLevelTexts[] = {"Ingame/unlcokSongsCount", "Normal/unlcokSongsCount"};

constexpr float kCountSeconds = 1;
constexpr int kCheatTaps = 8;
constexpr double kLongestCheatGap = 1;  // seconds

}  // namespace

void UIResourceBar::Initialize() {
    for (const char* text : kDiamondTexts)
        OnClick(Control(text)->Parent(), [this] { OnCheatClick(); });
}

void UIResourceBar::OnShow() {
    UpdateDisplay();
    SetVisible("Ingame", true);
}

void UIResourceBar::UpdateDiamond() {
    // A new count replaces a running one and goes on from the number shown: stopped at 120 on the
    // way from 100 to 150, it continues from 120 to the new balance.
    m_counting.Kill();
    m_counting = Engine::Tween::Value<double>(this, m_shownDiamonds, DataManager::DiamondCount, kCountSeconds,
                                              [this](double count) { ShowDiamonds(Engine::ToInt(std::floor(count))); });
}

void UIResourceBar::UpdateLevel() {
    for (const char* text : kLevelTexts)
        SetText(text, DataManager::PlayerLevel.Get());
}

void UIResourceBar::UpdateDisplay() {
    // A count still running would overwrite the number set here.
    m_counting.Kill();
    ShowDiamonds(DataManager::DiamondCount);
    UpdateLevel();
}

void UIResourceBar::ShowDiamonds(int count) {
    m_shownDiamonds = count;
    for (const char* text : kDiamondTexts)
        SetText(text, count);
}

Ref<Object> UIResourceBar::GetDiamondTF() const {
    return Control("Normal/UnlockedSongsCount/icon");
}

Vec3 UIResourceBar::GetDiamondPos() const {
    return Control("Normal/diamondvalue")->Position();
}

void UIResourceBar::CacheAnchorPos() {
    m_cacheAnchorPos = RectTransform().AnchoredPosition();
}

void UIResourceBar::ResetToCacheAnchorPos() {
    RectTransform().SetAnchoredPosition(m_cacheAnchorPos);
}

void UIResourceBar::OnCheatClick() {
    const double now = Engine::Time::RealNow();
    // The exchange stores this tap's time and yields the previous one, so the gap is measured
    // between neighbouring taps. A longer gap resets the count, and this tap then counts as the
    // first of eight.
    if (now - std::exchange(m_lastCheatClickTime, now) > kLongestCheatGap)
        m_cheatNum = 0;
    if (++m_cheatNum < kCheatTaps)
        return;
    // Starts over, so opening the window again takes another eight taps.
    m_cheatNum = 0;
    GlobalFunc::OpenWnd<CheatWnd2>();
}
