/*
 * Unlocks the Christmas songs in return for an ad and then takes the player to the song list. The
 * reward belongs to the app and its handler is static, so neither needs this window to be still
 * open.
 */
#include "Screens/Menu/ChristmasWnd.h"

#include "Data/DataManager.h"
#include "Data/SongDataManager.h"
#include "Engine/Render/RenderSettings.h"
#include "Framework/App/GlobalFunc.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Run/PrepareWnd.h"
#include "Screens/ScreenActions.h"

void ChristmasWnd::OnOpen() {
    Engine::RenderSettings::Current().Fog = false;
    WinStyle += WindowStyle::KeepOriginal | WindowStyle::HideResources;
    OnClick("CloseBtn", [this] { Close(); });
    OnClick("ClickBtn", [] {
        ScreenActions::OfferAd(AdsType::showChristmasSongs, {Owner::App(), OnAdRewarded}, "ChristmasWnd");
    });
}

void ChristmasWnd::OnAdRewarded() {
    for (SongData* song : SongDataManager::Instance().ChristmasSongs)
        song->SetIsUnLock(true);
    DataManager::IsUnlockChristmasSongs = true;
    if (PrepareWnd::Exist())
        PrepareWnd::Instance()->RefreshChristmasAdvIcon();
    // The window may have been closed before the reward arrives.
    CloseIfOpen();
    GlobalFunc::OpenWnd<SongListWnd>()->TabHotFunc();
}
