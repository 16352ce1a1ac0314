/*
 * Hosts the delay panel full screen: the menu and the resource bar are hidden on opening and
 * brought back on closing, when the music is stopped too.
 */
#include "Screens/Menu/Settings/AdjustDelayWnd.h"

#include "Data/DataManager.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Ui/Text.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Windows/UIRoot.h"
#include "Screens/Menu/Settings/NewMusicAdjustmentPanel.h"

void AdjustDelayWnd::OnOpen() {
    WinStyle += WindowStyle::HideResources;
    // The panel stores its delay before it calls this, so the window may close at once.
    Control<NewMusicAdjustmentPanel>("pfb_NewMusicAdjustmentPanel")->closeEvent = {this, [this] { Close(); }};
    ResetText();
    // The font size depends on the language, so it is chosen again at each change.
    Engine::Dispatcher::AddListener(EMessageType::LanguagleChangeUI, this, [this] { ResetText(); });
    UIRoot::Instance().ShowResourceBar(false);
    UIRoot::Instance().ShowMainMenu(false);
}

void AdjustDelayWnd::OnClose() {
    SoundManager::Instance().StopMusic();
    UIRoot::Instance().ShowResourceBar(true);
    UIRoot::Instance().ShowMainMenu(true);
}

void AdjustDelayWnd::ResetText() {
    Control<Engine::Text>("TextClose")->SetFontSize(DataManager::Language == "Russian" ? 40 : 56);
}
