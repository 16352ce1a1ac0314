/*
 * Shows one of two icons for the favourite flag. A tap changes the flag in the song and redraws
 * from it, so the icon follows what the song holds.
 */
#include "Screens/Menu/Songs/SongCardLikeState.h"

#include "Data/SongData.h"
#include "Framework/Core/GameLog.h"

REGISTER_COMPONENT(SongCardLikeState);

void SongCardLikeState::OnCreate() {
    OnClick(Self(), [this] { Flip(); });
}

void SongCardLikeState::SetLikeState(SongData& song) {
    m_songData = &song;
    SetVisible("Enable", song.Fevorite());
    SetVisible("Disable", !song.Fevorite());
}

void SongCardLikeState::Flip() {
    if (!m_songData)
        return GameLog::Debug("SongData is null!");
    m_songData->SetFevorite(!m_songData->Fevorite());
    SetLikeState(*m_songData);
}
