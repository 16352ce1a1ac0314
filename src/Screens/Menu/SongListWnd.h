#pragma once

#include "Framework/Windows/Window.h"

class SongCD;
class SongData;
class SongListAdapter;
class SongListTabImageBg;

/// Where the player browses the songs, listens to them and picks one to run.
///
/// A preview makes its song the current one; the close button goes back to the song that the list was opened on.
class SongListWnd : public Window<SongListWnd> {
public:
    void TabMainFunc();
    void TabHotFunc();
    void RefreshSonglistHotListRedPoint();
    /// Refills the tab of imported songs, if that is where the player was.
    void CheckMySongOn();

    /// Plays the current song as a preview, once its audio and notes are there.
    void PlayCurrentMusic();
    void StopFlashing();

    /// Moves the flashing background into another window.
    void LendTabBackground(Object& borrower, bool isSeen = false);
    void TakeBackTabBackground();

    /// One that is leaving makes way for a new list.
    void Show() override;
    /// Gives way to a run: from now on it takes no taps and leaves the music alone.
    void FadeClose(bool needClose, Callback<> fadeOverFunc = {}) override;
    bool IsLeaving() const { return m_isLeaving; }

private:
    enum class Tab { None, Main, Hot };

    void OnOpen() override;
    void OnClose() override;
    void OnActive() override;

    void InitAllUI();
    void InitTabs();
    void ShowTab(Tab tab, std::vector<SongData*> songs);
    void OnClickClose();
    void OnClickSearch();
    Engine::Routine CheckLoadedCurrentMusic(SongData* song);
    void StartPreview(SongData& song);
    void CancelPreview();

    std::vector<SongData*> m_songDatas, m_hotSongDatas;
    SongData* m_songAtOpening = nullptr;
    Tab m_tab = Tab::None;
    bool m_isLeaving = false;
    Ref<SongListAdapter> m_adapter;
    Ref<SongCD> m_songCD;
    Ref<SongListTabImageBg> m_songListTabImageBg;
    Ref<Object> m_hotButton;
    Engine::RoutineHandle m_previewWait;
};
