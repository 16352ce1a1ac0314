/*
 * Asks for confirmation and passes the answer on through continueEvent, which is taken out before
 * it runs and dropped if the player closes the window.
 */
#include "Screens/Menu/DIYSongCofirmWnd.h"

#include "Services/Ads/AdWatingWnd.h"

void DIYSongCofirmWnd::SetChestData(const std::string& path) {
    SetText("musicNameTxt", std::filesystem::path(path).stem());
}

void DIYSongCofirmWnd::OnOpen() {
    WinStyle += WindowStyle::KeepOriginal;
    // Whoever opens the window must set the event after this point.
    continueEvent = nullptr;
    OnClick("CloseRaycast", [this] { CloseEvent(); });
    OnClick("continueBtn", [this] { PlaySong(); });
}

void DIYSongCofirmWnd::CloseEvent() {
    continueEvent = nullptr;
    Close();
}

void DIYSongCofirmWnd::PlaySong() {
    constexpr float kSpinnerSeconds = 3;
    AdWatingWnd::Show(kSpinnerSeconds);
    std::exchange(continueEvent, nullptr)();
    SetVisible("CloseRaycast", false);
}
