/*
 * Leads to the scan for audio files by two ways: the play button goes there at once, the ad button
 * only through a callback left with the ads manager. Both report the same click.
 */
#include "Screens/Menu/Songs/DIYSongLoadCard.h"

#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Framework/Windows/UIRoot.h"
#include "Screens/ScreenActions.h"
#include "Services/Ads/AdsManager.h"

namespace {

void TrackBtnClick() {
    ScreenActions::ReportClick("700", "SongListWnd");
}

}  // namespace

void DIYSongLoadCard::Initialize() {
    OnClick("adBtn", OnAdBtn);
    OnClick("playBtn", OnPlayBtn);
    SetVisible("adBtn", true);
    SetVisible("playBtn", false);
}

void DIYSongLoadCard::OnPlayBtn() {
    TrackBtnClick();
    GlobalFunc::GetPerMissionScanning();
}

void DIYSongLoadCard::OnAdBtn() {
    TrackBtnClick();
    AdsManager::instance->AddRewardedViewCallback(
        {Owner::App(), [] { UIRoot::Instance().StartRoutine(OpenAfterAd()); }});
}

// The stored flag is cleared after the hint, so later ads lead on without it. The ad is marked as
// played before the two frames of waiting, not after the scan.
Engine::Routine DIYSongLoadCard::OpenAfterAd() {
    if (IsFirstLoadDIYSong) {
        HintBoxWnd::Show(UILocalization::Name("diy_tanchuang"));
        IsFirstLoadDIYSong = false;
    }
    DIYADIsAlreadyPlay = true;
    co_await Engine::Frames(2);
    GlobalFunc::GetPerMissionScanning();
}
