/*
 * Connects the console's buttons when the window opens. The command button hands the typed text
 * and the window itself to `RunConsoleCommands`, which decides whether the window stays, closes or
 * hides.
 */
#include "DevTools/CheatWnd2.h"

#include "DevTools/ConsoleCommands.h"
#include "DevTools/SwitchSongdataPanel.h"
#include "DevTools/UIVorn.h"
#include "Engine/Ui/InputField.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Windows/UIRoot.h"
#include "Services/Ads/AdsManager.h"

void CheatWnd2::OnOpen() {
    WinStyle += WindowStyle::KeepOriginal | WindowStyle::IgnoreBlur;
    OnClick("Button", [this] { CheatClick(); });
    OnClick("Button1", [this] { Close(); });
    OnClick("DebugView", [] { AdsManager::instance->ShowDebugView(); });
    OnClick("OpenSwitchSongdataPanel", [] { GlobalFunc::OpenWnd<SwitchSongdataPanel>(); });
    OnClick("ButtonL", SwitchLang);
    Control<Engine::InputField>("InputField")->Focus();
}

// The text is read at the click, so what counts is the field's content at that moment.
void CheatWnd2::CheatClick() {
    RunConsoleCommands(Control<Engine::InputField>("InputField")->GetText(), *this);
}

// Touches only the stepper below the UI root, and only if there is one: it is shown or hidden as
// `NeedShow` now answers.
void CheatWnd2::SwitchLang() {
    if (const Ref<UIVorn> stepper = UIRoot::Instance().Vorn)
        stepper->SetActive(stepper->NeedShow());
}
