// Taking the diamonds, and the ways from the results to the next song.

#include "Data/DataManager.h"
#include "Data/SongData.h"
#include "Engine/Ui/Button.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Windows/WindowManager.h"
#include "Run/GameManager.h"
#include "Screens/Menu/GetRewardWnd.h"
#include "Screens/Menu/NewStoreWnd.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Run/SettlementScreen.h"
#include "Screens/ScreenActions.h"
#include "Services/Ads/AdsManager.h"

using namespace ScreenActions;

namespace {

constexpr int kDiamondIcon = 0;
constexpr int kFlyingDiamonds = 4;

/// The reward pop-up, or the store that it leads to.
bool IsRewardOnShow() {
    return GetRewardWnd::Exist() || NewStoreWnd::Exist();
}

}  // namespace

void SettlementScreen::GetBounsFunc() {
    PayAndDepart(m_baseDiamonds);
}

// Pays only from the watched callback. No page is given, so OfferAd reports the active window's.
void SettlementScreen::AdBtn() {
    OfferAd(AdsType::moreTimes, {this, [this] { GetRotateArrowEntity(); }});
}

void SettlementScreen::GetRotateArrowEntity() {
    // The whole amount is paid here, because the base has not been paid yet. With a base of 12 and
    // a magnification of 6, 72 are added and the label shows the gain over the base, +60.
    const int diamonds = TakeMagnification() * m_baseDiamonds;
    PayAndDepart(diamonds);
    SetText("AddDiamond", fmt::format("+{}", diamonds - m_baseDiamonds));
    for (const char* control : {"AddDiamond", "AdAfterContinue"})
        SetVisible(control, true);
    for (const char* control : {"BottomAdbtn", "NoTxt", "GetBounsBtn"})
        SetVisible(control, false);
}

// The first call wins: a later one neither pays nor departs, whichever button it came from.
void SettlementScreen::PayAndDepart(int diamonds) {
    if (std::exchange(m_isGetDiamond, true))
        return;
    BlockInput();
    for (const char* button : {"BottomAdbtn", "AdAfterContinue", "GetBounsBtn"})
        Control<Engine::Button>(button)->Interactable = false;
    // Credited before the animation starts, so closing the screen while the diamonds fly loses
    // nothing.
    DataManager::DiamondCount += diamonds;

    const auto arrived = [this] {
        GameLog::Debug("动画结束");
        Depart();
    };
    const Vec3 from = Control("GetBounsBtn")->Position();
    StartRoutine(GlobalFunc::DelayGetChestView(kDiamondIcon, kFlyingDiamonds, from, {this, arrived}));
}

void SettlementScreen::Depart() {
    if (!WndObject())
        return;
    BlockInput();
    // Comes before the wait, since raising the level here may bring up the very reward that has to
    // be waited for.
    MoveOnToNextSong();
    if (WaitsForReward())
        StartRoutine(StartWhenRewardIsGone());
    else
        Start(*m_nextLockSongData);
}

// While the pop-up is open, only the current song is switched; starting it is left to a waiting
// routine.
void SettlementScreen::GetRewardAndLoadNextSong() {
    if (!WndObject())
        return;
    if (GetRewardWnd::Exist())
        MoveOnToNextSong();
    else
        Depart();
}

// Can run more than once for one screen, so an override of BeforeDeparture must guard what may
// happen only once, as SettlementWnd does with its level.
void SettlementScreen::MoveOnToNextSong() {
    BeforeDeparture();
    GameManager::Instance().SetCurrentSongData(m_nextLockSongData);
}

Engine::Routine SettlementScreen::StartWhenRewardIsGone() {
    co_await Engine::Until([] { return !IsRewardOnShow(); });
    Start(*m_nextLockSongData);
}

void SettlementScreen::Start(SongData& song) {
    if (!WndObject())  // such as when the store has started the song itself
        return;
    CurrentSong().IsPlay = false;
    // Closing comes before the next song is set up, because OnClose still settles the old run: it
    // pays untaken diamonds and clears the stars.
    Close();
    GameManager::Instance().InitCurrentSongData(&song);
}

void SettlementScreen::OnNextBtn() {
    PlayClick();
    ReportClick("601", "SettlementWnd");
    if (m_nextLockSongData->IsUnLock())
        return Depart();

    const auto unlockAndStart = [this] {
        m_nextLockSongData->SetIsUnLock(true);
        Start(*m_nextLockSongData);
    };
    AdsManager::instance->AddRewardedViewCallback({this, unlockAndStart});
}

// Skips BeforeDeparture, so a replay does not raise the level.
void SettlementScreen::OnReplayBtn() {
    PlayClick();
    Start(*m_lastPlaySongData);
}

void SettlementScreen::OnBackBtn() {
    GlobalFunc::OpenWnd<SongListWnd>()->FadeShow();
    Close();
}

void SettlementScreen::CheckPopSkinPopWnd() {
    const auto offerCharacter = [this] {
        GetRewardWnd::Instance()->CheckUnlockType();
        GetRewardWnd::Instance()->SetImage();
        StartRoutine(DepartWhenRewardIsGone());
    };
    WindowManager::AddPopWnd(GetRewardWnd::Instance(), PopListType::settlementWnd, {this, offerCharacter});
    WindowManager::GetPopWnd(PopListType::settlementWnd);
}

// Waits for the pop-up alone; Depart then waits for the store as well, where WaitsForReward asks
// for it.
Engine::Routine SettlementScreen::DepartWhenRewardIsGone() {
    co_await Engine::Until([] { return !GetRewardWnd::Exist(); });
    Depart();
}
