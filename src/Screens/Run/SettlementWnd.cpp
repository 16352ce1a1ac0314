#include "Screens/Run/SettlementWnd.h"

#include "Data/DataManager.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Windows/UIRoot.h"
#include "Run/GameManager.h"
#include "Screens/Menu/NewStoreWnd.h"
#include "Screens/Menu/StoreWnd.h"
#include "Screens/Menu/UIResourceBar.h"
#include "Screens/Run/RotateArrow.h"

namespace {

constexpr int kScorePerHairCoin = 125;
constexpr int kShowingsForAGateLook = 2;

/// Other offers keep out of the way of the reward that every fifth level brings.
bool IsLevelRewardNext() {
    return (DataManager::PlayerLevel + 1) % 5 == 1;
}

}  // namespace

int SettlementWnd::ApplyBonuses(int score) {
    const int hairCoins = score / kScorePerHairCoin;
    SetText("HairCurrencyText", hairCoins);
    DataManager::HairCurrencyCount += hairCoins;

    const auto percent = static_cast<float>(GameManager::Instance().GetPlayerPropertyCount(EItemPropertyType::Coin));
    const float bonus = percent * 0.01f;
    return Engine::ToInt((bonus + 1) * static_cast<float>(score));
}

int SettlementWnd::TakeMagnification() {
    Arrow().isRandom = false;
    return Magnification();
}

void SettlementWnd::AfterInterVideo() {
    // Asking for the wing page uses it up for the day.
    if (GameManager::Instance().FirstGetWing && DataManager::IsCanShowStoreWingPage() && !IsLevelRewardNext())
        ShowStoreWnd();
    else
        InitStar();
}

void SettlementWnd::ShowStoreWnd() {
    if (DataManager::isNewStoreChannel)
        GlobalFunc::OpenWnd<NewStoreWnd>()->ClickToggle(EStoreType::Wing);
    else
        GlobalFunc::OpenWnd<StoreWnd>()->ClickToggle(EStoreType::Wing);
    Hide();
}

void SettlementWnd::BeforeReveal() {
    if (!IsLevelRewardNext())
        QueueDoorReward(kShowingsForAGateLook);
}

void SettlementWnd::BeforeDeparture() {
    if (!std::exchange(m_canUplevel, false))
        return;
    ++DataManager::PlayerLevel;
    UIRoot::Instance().ResourceBar->UpdateLevel();  // beside the reward that the new level may bring
}
