/*
 * Counts down on the revive screen and gives up for the player when time runs out, unless the
 * timer is switched off.
 */
#include "Screens/Run/ReviveWnd.h"

#include "Data/DataManager.h"
#include "Data/SoundTagType.h"
#include "Framework/Core/SoundManager.h"

void ReviveWnd::OnOpen() {
    ReviveScreen::OnOpen();
    OnClick("ContinueBtn", [this] { OnContinueBtn(); });
    OnClick("SkipBtn", [this] { PlayNextSong(); });
    StartTiming();
}

Engine::Routine ReviveWnd::Timing() {
    const bool isTimed = DataManager::IsShowTimer();
    SetVisible("TimeImgBg", isTimed);
    if (!isTimed)
        co_return;

    ShowTime();
    co_await Engine::Seconds(1);
    // Starting from 4, the tick sounds at 3, 2, 1 and 0, and the run restarts a second later.
    while (CountDown() >= 0) {
        SoundManager::Instance().PlaySound(SoundTagType::Revive_Count);
        co_await Engine::Seconds(1);
    }
    AskForInterstitial("ReviveWnd");
    ReTry();
}
