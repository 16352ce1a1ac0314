/*
 * Shows the songs under tabs and previews the current one with music, moving lights and a turning
 * record. A preview first loads music and notes in a routine and starts once both have answered; a
 * newer preview or leaving the list stops that wait. `m_isLeaving` tells `Show` and `OnClose` that
 * a closing fade has begun. Other windows may borrow the tab background, which this one takes back
 * when it becomes active.
 */
#include "Screens/Menu/SongListWnd.h"

#include "Data/DataManager.h"
#include "Data/SongDataManager.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Toggle.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Resources/NoteAssetManager.h"
#include "Framework/Resources/SoundAssetManager.h"
#include "Framework/Windows/UIRoot.h"
#include "Run/GameManager.h"
#include "Screens/Menu/SearchWnd.h"
#include "Screens/Menu/Songs/ISongListTab.h"
#include "Screens/Menu/Songs/SongCD.h"
#include "Screens/Menu/Songs/SongListAdapter.h"
#include "Screens/Menu/Songs/SongListTabImageBg.h"
#include "Screens/Run/PrepareWnd.h"
#include "Screens/Run/SettlementWnd.h"
#include "Screens/ScreenActions.h"

using namespace ScreenActions;

namespace {

constexpr int kMySongsTab = 3;  // a `GameManager::SongListTabNumber`

/// What one preview has loaded. It ends with the wait for it, so a late answer reaches no later preview.
struct PreviewLoad : Engine::Tracked {
    std::optional<bool> HasMusic;
    bool NotesAnswered = false;
};

}  // namespace

void SongListWnd::OnOpen() {
    UIRoot::Instance().ShowResourceBar(false);
    m_songDatas = SongDataManager::Instance().GetSongsBySortId();
    m_hotSongDatas = SongDataManager::Instance().GetTabSongs(SONGTYPE::HOT);
    // Kept apart from the current song, which previews may change. Its id goes into
    // `CurrentSceneSongId`, from which `OnClickClose` restores the choice.
    m_songAtOpening = &CurrentSong();
    InitAllUI();
    RefreshSonglistHotListRedPoint();
    GameManager::Instance().CurrentSceneSongId = m_songAtOpening->SongId;
}

void SongListWnd::InitAllUI() {
    m_adapter = Control<SongListAdapter>("SongScrollView");
    m_songListTabImageBg = Control<SongListTabImageBg>("TabImageBg");
    m_songCD = Control<SongCD>("CD");
    m_songCD->SetSongData(m_songAtOpening);

    OnClick("CloseButton", [this] { OnClickClose(); });
    OnClick("Search", [this] { OnClickSearch(); });
    OnClick(m_songCD, [] { GameManager::Instance().InitCurrentSongData(&CurrentSong()); });
    InitTabs();
    GameManager::Instance().IsFirstOpenSongListWnd = false;

    // Whoever opens the list has until the next frame to choose another tab.
    Engine::Delay(this, 0, [this] {
        // Opens the main tab only if nobody has chosen one in the meantime.
        if (m_tab == Tab::None)
            TabMainFunc();
    });
}

void SongListWnd::InitTabs() {
    // The hell channel has tabs in every country, other players only where songs are not shielded.
    // Without tabs, the "AllSongs" part is shown in their place.
    const bool hasTabs = DataManager::IsHellChannel || !DataManager::IsShieldSongsCountry();
    m_hotButton = Control(DataManager::IsHellChannel ? "TabContent/Hot_Hell" : "TabContent/Hot");
    SetVisible("TabContent/Main", hasTabs);
    SetVisible(m_hotButton, hasTabs);
    SetVisible("TabContent/AllSongs", !hasTabs);
    OnClick("TabContent/Main", [this] { TabMainFunc(); });
    OnClick(m_hotButton, [this] { TabHotFunc(); });
}

void SongListWnd::OnActive() {
    IWindow::OnActive();
    ReportPage("songs");
    TakeBackTabBackground();
}

void SongListWnd::Show() {
    // A window that is already fading towards its close is not revived: it is closed at once and a
    // fresh one opened.
    if (m_isLeaving) {
        Close();
        GlobalFunc::OpenWnd<SongListWnd>();
        return;
    }
    IWindow::Show();
    if (m_adapter)
        m_adapter->Redraw();  // the search has cards of the same songs
}

void SongListWnd::FadeClose(bool needClose, Callback<> fadeOverFunc) {
    if (!WndObject())
        return;
    // Recorded before the fade, because `OnClose` runs later and must then leave the bar and music
    // alone. A fade that merely hides the list leaves this false and keeps taps enabled.
    m_isLeaving = needClose;
    CanvasGroup().BlocksRaycasts = !needClose;
    CancelPreview();
    m_songCD->SetParticleActive(false);
    if (PrepareWnd::Exist())
        PrepareWnd::Instance()->UpdateSongNameText();
    UIRoot::Instance().ShowResourceBar(true);
    IWindow::FadeClose(needClose, std::move(fadeOverFunc));
}

void SongListWnd::OnClose() {
    // With a settlement window present, the fog is left as it is.
    if (!SettlementWnd::Exist())
        Engine::RenderSettings::Current().Fog = true;
    if (PrepareWnd::Exist())
        PrepareWnd::Instance()->RefreshChristmasAdvIcon();
    if (m_isLeaving)
        return;  // by the end of the fade, the bar and the music belong to what came next
    CancelPreview();
    UIRoot::Instance().ShowResourceBar(true);
    SoundManager::Instance().PauseMusic();
}

void SongListWnd::OnClickClose() {
    // An imported song has no row to go back to, so the last preview stays chosen.
    GameManager& game = GameManager::Instance();
    if (SongData* song = SongDataManager::Instance().GetItem(game.CurrentSceneSongId))
        game.SetCurrentSongData(song);
    Close();
}

void SongListWnd::OnClickSearch() {
    // The list is hidden, not closed, so the search can come back to the same window.
    GlobalFunc::OpenWnd<SearchWnd>();
    Hide();
}

// Tabs

void SongListWnd::TabMainFunc() {
    ShowTab(Tab::Main, m_songDatas);
    // Compares ids, not pointers. A song at index 7 scrolls the list to 7; one that is not in the
    // list scrolls it to the top.
    const auto current = std::ranges::find(m_songDatas, CurrentSong().SongId, &SongData::SongId);
    m_adapter->ScrollTo(current == m_songDatas.end() ? 0 : current - m_songDatas.begin());
}

void SongListWnd::TabHotFunc() {
    // Cleared before `ShowTab`, which redraws the red point from this value.
    DataManager::SongListRedPoint = false;
    ShowTab(Tab::Hot, DataManager::IsHellChannel ? SongDataManager::Instance().HardSongs : m_hotSongDatas);
    m_adapter->ScrollTo(0);
}

void SongListWnd::ShowTab(Tab tab, std::vector<SongData*> songs) {
    m_tab = tab;
    RefreshSonglistHotListRedPoint();
    SetVisible("MainSelect", tab == Tab::Main);
    SetVisible(Control("HotSelect", m_hotButton), tab == Tab::Hot);
    m_adapter->SetSongs(std::move(songs));
}

void SongListWnd::RefreshSonglistHotListRedPoint() {
    if (PrepareWnd::Exist())
        PrepareWnd::Instance()->RefreshSongRedPoint();
    SetVisible(Control("RedPoint", m_hotButton), DataManager::SongListRedPoint);
}

void SongListWnd::CheckMySongOn() {
    if (GameManager::Instance().SongListTabNumber != kMySongsTab)
        return;
    const Ref<ISongListTab> tab = Control<ISongListTab>("MySongs");
    // Switched off now and on again a frame later, so that a tab that was already on still goes
    // through a change.
    tab->Toggle().SetIsOn(false);
    Engine::Delay(this, 0, [this, tab] {
        tab->Toggle().SetIsOn(true);
        CanvasGroup().Alpha = 1;
    });
}

// The background moves into the borrower, so it has to be taken back before the borrower is
// destroyed, or it would go with it.
void SongListWnd::LendTabBackground(Object& borrower, bool isSeen) {
    m_songListTabImageBg->MoveTo(borrower);
    m_songListTabImageBg->SetImageEnable(isSeen);
}

void SongListWnd::TakeBackTabBackground() {
    // There is nothing to take back until `InitAllUI` has found the background.
    if (!m_songListTabImageBg)
        return;
    m_songListTabImageBg->MoveTo(*Control("TabImageBgPos"));
    m_songListTabImageBg->SetImageEnable(true);
}

// Previews

void SongListWnd::PlayCurrentMusic() {
    m_songCD->SetSongData(&CurrentSong());
    StopFlashing();
    // The old wait ends before the new one starts, so an earlier song that loads slowly cannot
    // begin playing over this one.
    m_previewWait.Stop();
    m_previewWait = StartRoutine(CheckLoadedCurrentMusic(&CurrentSong()));
}

// `song` must stay valid until both answers are in, as it is used again after the wait.
Engine::Routine SongListWnd::CheckLoadedCurrentMusic(SongData* song) {
    PreviewLoad load;
    // A negative index means that the music could not be had. `HasMusic` is optional, so that this
    // answer differs from no answer yet.
    SoundAssetManager::Instance().Preload({song->File}, {load, [&load](int index) { load.HasMusic = index >= 0; }});
    NoteAssetManager::Instance().Preload({song->Note}, {load, [&load] { load.NotesAnswered = true; }});
    co_await Engine::Until([&load] { return load.HasMusic.has_value() && load.NotesAnswered; });
    // Music is required for a preview; notes only have to have answered, and may be missing.
    if (*load.HasMusic)
        StartPreview(*song);
}

void SongListWnd::StartPreview(SongData& song) {
    Engine::Dispatcher::Send(EMessageType::ChangePlaySong);
    const TextAsset notes = NoteAssetManager::Instance().Load(song.Note, false);
    // Missing notes become an empty text, so those of the previous song do not linger when the
    // background parses.
    GameManager::Instance().SongNoteAsset = notes ? *notes : "";
    m_songListTabImageBg->ParseNotes();

    // The pause time is used up as it is read. A song paused at 12.5 s resumes there, with the
    // background moved to the same moment; unless it is set again, the next preview starts from 0.
    const float from = std::exchange(song.timeWhilePause, 0);
    SoundManager::Instance().PlayMusic(song.File, from, true);
    m_songListTabImageBg->Seek(from);
    m_songListTabImageBg->CanUpdate = true;
    m_songCD->SetParticleActive(true);
}

void SongListWnd::StopFlashing() {
    m_songListTabImageBg->CanUpdate = false;
    m_songCD->SetParticleActive(false);
}

// Ends a preview that is still loading. It does not stop music that already plays, so `OnClose`
// pauses that itself.
void SongListWnd::CancelPreview() {
    SoundManager::Instance().trySongData = nullptr;
    m_previewWait.Stop();
}
