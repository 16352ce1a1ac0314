/*
 * Connects each settings button to its window, page or switch. While it is active, the window
 * borrows the song list's tab background, if that list exists, and has the ball runner's model
 * removed; closing hands the background back.
 */
#include "Screens/Menu/SettingWnd.h"

#include "BallRunner/PlayerMgr.h"
#include "Data/DataManager.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Widgets/Switcher.h"
#include "Framework/Windows/UIRoot.h"
#include "Screens/Menu/RateUsWnd.h"
#include "Screens/Menu/Settings/AdjustDelayWnd.h"
#include "Screens/Menu/Settings/LanguageWnd.h"
#include "Screens/Menu/SongListWnd.h"

void SettingWnd::OnOpen() {
    OnClick("Adjustment", [] { GlobalFunc::OpenWnd<AdjustDelayWnd>(); });
    OnClick("Vibrate", [this] { OnVibrateToggle(); });
    OnClick("Languages", [] { GlobalFunc::OpenWnd<LanguageWnd>(); });
    OnClick("RateUs", [] { GlobalFunc::OpenWnd<RateUsWnd>(); });
    OnClick("Sensitive", GlobalFunc::Privacy);
    OnClick("AboutUs", GlobalFunc::TermOfService);
    OnClick("CloseButton", [this] { Close(); });
    DisplayVibrate();
}

void SettingWnd::OnActive() {
    IWindow::OnActive();
    if (SongListWnd::Exist())
        SongListWnd::Instance()->LendTabBackground(*WndObject());
    // Runs a frame later and belongs to `UIRoot`, not to this window, so it does not depend on the
    // settings still being open by then.
    Engine::Delay(UIRoot::Instance(), 0, [] { PlayerMgr::Instance().DestroyPlayer(); });
}

void SettingWnd::OnClose() {
    if (SongListWnd::Exist())  // a hidden list would not fetch it before it is destroyed with this window
        SongListWnd::Instance()->TakeBackTabBackground();
}

void SettingWnd::OnVibrateToggle() {
    // The stored value changes first, because `DisplayVibrate` sets the switch from it and not
    // from the tap.
    DataManager::IsVibrate = !DataManager::IsVibrate;
    DisplayVibrate();
}

void SettingWnd::DisplayVibrate() {
    Control<Switcher>("Vibrate/Switcher")->SetIsOn(DataManager::IsVibrate);
}
