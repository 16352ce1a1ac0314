/*
 * Shows the current song and waits for one button, which first sets the run going and then closes
 * the window.
 */
#include "Screens/Run/PauseWnd.h"

#include "Data/SongData.h"
#include "Engine/Ui/Image.h"
#include "Framework/Core/SpriteManager.h"
#include "Run/GameManager.h"
#include "Screens/ScreenActions.h"
#include "Services/Ads/AdsManager.h"

void PauseWnd::OnOpen() {
    const SongData& song = ScreenActions::CurrentSong();
    SetText("SongNameTxt", song.Name);
    SpriteManager::Instance().SetCoverImage(Control<Engine::Image>("Cover"), song.Cover);
    OnPress("StartBtn", [this] { ContinueGame(); });
}

void PauseWnd::OnClose() {
    // Done on closing rather than in the button's handler, so the banner goes whichever way the
    // window is closed.
    AdsManager::instance->HideBanner();
}

void PauseWnd::ContinueGame() {
    GameManager::Instance().GameContinue();
    Close();
}
