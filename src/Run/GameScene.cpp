/*
 * Loads the audio and notes of the current song and starts the run once both are there.
 * LoadSongData closes the menus, makes a fresh Load and starts both loaders, which report through
 * the flags in it. CheckLoaded reads those flags once a frame, then either starts the run or goes
 * back through GameManager. The Load has to exist before the loaders and the routine begin, and
 * the routine has to stop before the Load goes.
 */
#include "Run/GameScene.h"

#include "BallRunner/CameraMgr.h"
#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Road/RoadManager.h"
#include "Data/DataManager.h"
#include "Data/SongData.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Resources/NoteAssetManager.h"
#include "Framework/Resources/SoundAssetManager.h"
#include "Framework/Windows/UIRoot.h"
#include "Home/StoryWnd.h"
#include "Run/GameController.h"
#include "Run/GameManager.h"
#include "Screens/Menu/SearchWnd.h"
#include "Screens/Menu/ShopWnd.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Run/LoadingWnd.h"
#include "Screens/Run/SettlementWnd.h"
#include "Track/NoteReader.h"

REGISTER_COMPONENT(GameScene);

namespace {

constexpr float kSecondsToBackButton = 5;
constexpr float kSecondsToGiveUp = 15;
constexpr std::array kChapterLevels{1, 3, 6};  // the player level at which each chapter is told

/// The level picks the chapter, so one that the player quit half-way is told again.
void TellChapterIfDue() {
    // Level 3 is at index 1 and so gives chapter 2. For a level not in the list the chapter number
    // is meaningless, and the check below returns before it is used.
    const auto level = std::ranges::find(kChapterLevels, DataManager::PlayerLevel.Get());
    const int chapter = static_cast<int>(level - kChapterLevels.begin()) + 1;
    if (level == kChapterLevels.end() || !GameManager::Instance().IsCanShowHoemPage(chapter))
        return;
    DataManager::CurrentStoryIndex = chapter;
    GlobalFunc::OpenWnd<StoryWnd>();
}

void LeaveMenus() {
    if (SongListWnd::Exist())
        SongListWnd::Instance()->FadeClose(true);
    else
        SettlementWnd::CloseIfOpen();
    if (SearchWnd::Exist())
        SearchWnd::Instance()->FadeClose(true);
    PlayerMgr::Instance().DestroyPlayer();
    ShopWnd::CloseIfOpen();
}

}  // namespace

// A current song must have been chosen, since the pointer is dereferenced without a check.
void GameScene::LoadSongData() {
    LeaveMenus();
    SoundManager::Instance().StopTryMusic();  // also a preview that is still on its way

    // The old watcher ends before its Load is replaced; otherwise it would go on with the flags of
    // the new attempt, and two watchers could both start the run.
    StopCheckLoaded();
    m_load = std::make_unique<Load>();
    const SongData& song = *GameManager::Instance().CurrentSongData();
    LoadAudio(song);
    LoadNotes(song);
    m_watch = StartRoutine(CheckLoaded());
}

// The routine is stopped first because it reads m_load on every frame.
void GameScene::StopCheckLoaded() {
    m_watch.Stop();
    m_load.reset();
}

// On the first start the song already set as current is prepared and no list is made. Later the
// list is opened and hidden at once, so it exists before it is needed.
void GameScene::ShowSongListWnd() {
    UIRoot::Instance().CreateCommonComponent();
    if (DataManager::IsFirstStart)
        GameManager::Instance().InitCurrentSongData(GameManager::Instance().CurrentSongData());
    else
        GlobalFunc::OpenWnd<SongListWnd>()->Hide();
}

void GameScene::UnloadActiveScene() {
    RoadManager::Instance().DestroyMap();
    CameraMgr::Instance().DestroyCamera();
    PlayerMgr::Instance().DestroyPlayer();
    PlayerMgr::Instance().DestroyCompanions();
}

void GameScene::LoadAudio(const SongData& song) {
    Load& load = *m_load;
    if (song.IsDIY()) {
        // A DIY song has no progress callback, so its arrival sets the half-way flag together with
        // the audio flag.
        SoundAssetManager::Instance().PreLoadDIY(song.File, {load, [&load] { load.HasAudio = load.IsHalfWay = true; }});
        return;
    }

    // A negative index reports a failed load; zero and above mean that the audio is there.
    const auto onLoad = [&load](int index) { (index < 0 ? load.HasFailed : load.HasAudio) = true; };
    const auto onProgress = [&load](float progress) {
        // On the first start the half-way mark is never set here, so the time limit holds however
        // far the audio has come.
        if (progress >= 0.5f && !DataManager::IsFirstStart)
            load.IsHalfWay = true;
    };
    SoundAssetManager::Instance().Preload({song.File}, {load, onLoad}, {load, onProgress});
}

void GameScene::LoadNotes(const SongData& song) {
    if (song.IsDIY()) {
        NoteAssetManager::Instance().PreLoadDIY(song.Note);
        TakeNotes(song);
    } else {
        // The callback keeps a reference to the song, so the song must outlive the load. A DIY
        // song's notes are taken directly, without waiting for a callback.
        NoteAssetManager::Instance().Preload({song.Note}, {*m_load, [this, &song] { TakeNotes(song); }});
    }
}

// The notes are parsed here only to find out whether there are any, since a text without notes
// counts as a failure. What is handed on is the raw text.
void GameScene::TakeNotes(const SongData& song) {
    const TextAsset text = NoteAssetManager::Instance().Load(song.Note, song.IsDIY());
    if (!text || NoteReader::Read(*text).empty()) {
        m_load->HasFailed = true;
        return;
    }
    GameManager::Instance().SongNoteAsset = *text;
    m_load->HasNotes = true;
}

// The back button appears after 5 seconds. At 15 seconds the load is given up if the audio has not
// reached half-way: at 0.4 it ends, at 0.6 it waits on, even if the notes are what is late. A
// reported failure ends it on the next frame, whatever the time.
Engine::Routine GameScene::CheckLoaded() {
    for (float waited = 0; !m_load->HasNotes || !m_load->HasAudio;) {
        co_await Engine::NextFrame();
        waited += Engine::Time::Delta();
        if (waited > kSecondsToBackButton && LoadingWnd::Exist())
            LoadingWnd::Instance()->SetBackBtnActive(true);
        if (m_load->HasFailed || (waited >= kSecondsToGiveUp && !m_load->IsHalfWay)) {
            GameManager::Instance().LoadFailAndBack();
            co_return;
        }
    }

    co_await Engine::Frames(2);
    GameManager::Instance().LoadSucceeded();
    // The chapter window does not hold up the run: the notes and music are set up right after it
    // opens.
    TellChapterIfDue();
    GameController::Instance->InitNoteAndMp3();
}
