#pragma once

#include "Framework/Windows/UIWidget.h"

class SongData;

/// The button on a card's cover, which starts and pauses the song's preview and marks the current song.
class SongCardPlayBtn : public UIWidget {
public:
    static void Describe(Engine::Fields<SongCardPlayBtn>& fields);

    void SetSongData(SongData& song);

private:
    void OnCreate() override;

    void OnChangePlaySong();
    void OnClickStart();
    void OnAudioReady(SongData& song, int id);
    void PauseMusic();
    void SetIsPlay(bool isPlay);
    void ShowDownload();

    SongData* m_songData = nullptr;
    Ref<Object> m_startGo, m_pauseGo, m_wave, m_progressImg;
};
