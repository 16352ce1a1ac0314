/*
 * Turns a tap into a pause or a request for the song's audio, and shows whether its song is the
 * current one. Once the audio is there, the song becomes current and plays through the song list,
 * or directly where that window does not exist. The ChangePlaySong message makes a button compare
 * its song with the current one again.
 */
#include "Screens/Menu/Songs/SongCardPlayBtn.h"

#include "Data/SongDataManager.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Dispatcher.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Run/GameManager.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/ScreenActions.h"

using ScreenActions::CurrentSong;

REGISTER_COMPONENT(SongCardPlayBtn);

void SongCardPlayBtn::Describe(Engine::Fields<SongCardPlayBtn>& fields) {
    fields.Add("Start", &SongCardPlayBtn::m_startGo)
        .Add("Pause", &SongCardPlayBtn::m_pauseGo)
        .Add("Wave", &SongCardPlayBtn::m_wave)
        .Add("Progress", &SongCardPlayBtn::m_progressImg);
}

void SongCardPlayBtn::OnCreate() {
    OnClick(Self(), [this] { OnClickStart(); });
    Engine::Dispatcher::AddListener(EMessageType::ChangePlaySong, this, [this] { OnChangePlaySong(); });
}

void SongCardPlayBtn::SetSongData(SongData& song) {
    m_songData = &song;
    OnChangePlaySong();
    ShowDownload();
}

void SongCardPlayBtn::OnChangePlaySong() {
    // Compares ids and not pointers, so another object for the same song also counts.
    if (m_songData)
        SetIsPlay(CurrentSong().SongId == m_songData->SongId);
}

void SongCardPlayBtn::OnClickStart() {
    // Kept apart from the field, which may hold another song by the time the callbacks run.
    SongData* song = m_songData;
    if (!song)
        return GameLog::Debug("SongData==null");
    // The current song pauses only while music plays; once paused, the next tap starts it again.
    if (song->SongId == CurrentSong().SongId && SoundManager::Instance().GetIsPlaying())
        return PauseMusic();

    const auto onProgress = [this, song](float progress) {
        // The fill stands for what is still to come: progress 0.25 leaves 0.75.
        song->downLoadProgress = 1 - progress;
        ShowDownload();
    };
    SongDataManager::TryMusicStart(song, {this, [this, song](int id) { OnAudioReady(*song, id); }}, {this, onProgress});
}

void SongCardPlayBtn::OnAudioReady(SongData& song, int id) {
    GameLog::Debug("试听 返回id:{}", id);
    ShowDownload();
    if (id == -1)
        HintBoxWnd::Show(UILocalization::Name("network_failed"));
    // Only 0 goes on to play. -1 has shown the network hint, and other ids end here quietly.
    if (id != 0)
        return;

    // Must come first, since PlayCurrentMusic plays whichever song is current.
    GameManager::Instance().SetCurrentSongData(&song);
    if (SongListWnd::Exist())
        SongListWnd::Instance()->PlayCurrentMusic();
    else
        SoundManager::Instance().PlayMusic(song.File, std::exchange(song.timeWhilePause, 0), true);
}

void SongCardPlayBtn::PauseMusic() {
    // Read before the music stops, while the source still has its place. The direct playback above
    // takes this value and resets it to 0.
    m_songData->timeWhilePause = SoundManager::Instance().MusicSource().Position();
    SoundManager::Instance().StopMusic();
    if (SongListWnd::Exist())
        SongListWnd::Instance()->StopFlashing();
    SetIsPlay(false);
}

void SongCardPlayBtn::SetIsPlay(bool isPlay) {
    m_songData->IsPlay = isPlay;
    SetVisible(m_startGo, !isPlay);
    SetVisible(m_pauseGo, isPlay);
    SetVisible(m_wave, isPlay);
}

void SongCardPlayBtn::ShowDownload() {
    SetFill(m_progressImg, m_songData->downLoadProgress);
}
