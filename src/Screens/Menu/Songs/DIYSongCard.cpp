/*
 * Shows one audio file by its bare name and makes taps depend on whether the search window exists.
 * With it, a tap on the card opens a confirmation that starts the run; without it, the play button
 * makes the file the current song.
 */
#include "Screens/Menu/Songs/DIYSongCard.h"

#include "Data/SongData.h"
#include "Framework/App/GlobalFunc.h"
#include "Run/GameManager.h"
#include "Screens/Menu/DIYSearchWnd.h"
#include "Screens/Menu/DIYSongCofirmWnd.h"

#include <filesystem>

void DIYSongCard::Initialize() {
    OnClick(Self(), [this] { OnClickSelf(); });
    OnClick("PlayBtn", [this] { OnClickPlayBtn(); });
    SetVisible("PlayBtn", !DIYSearchWnd::Exist());
}

void DIYSongCard::OnSetTableItem() {
    // The name is a path, so "Music/Track.mp3" reads "Track".
    if (TableItem())
        SetText("songName", std::filesystem::path(TableItem()->Name).stem());
}

void DIYSongCard::OnClickSelf() {
    if (!TableItem() || !DIYSearchWnd::Exist())
        return;
    const std::string path = TableItem()->Name;
    const auto window = GlobalFunc::OpenWnd<DIYSongCofirmWnd>();
    window->SetChestData(path);
    // Captures a copy of the path, so the answer does not depend on what the row holds by then.
    window->continueEvent = {*window, [path] { GlobalFunc::StartDIY(path); }};
}

void DIYSongCard::OnClickPlayBtn() {
    constexpr float kImportedBpm = 200;
    if (SongData* song = TableItem()) {
        song->SetIsDIY(true);
        song->BPM = kImportedBpm;
        GameManager::Instance().InitCurrentSongData(song);
    }
}
