/*
 * Binds each cell to the song at its index; SetSongs redraws at once, so cells follow the new
 * list.
 */
#include "Screens/Menu/Songs/SongListAdapter.h"

#include "Screens/Menu/Songs/NormalSongCard.h"

REGISTER_COMPONENT(SongListAdapter);

void SongListAdapter::SetSongs(std::vector<SongData*> songs) {
    m_songs = std::move(songs);
    Redraw();
}

void SongListAdapter::BindCell(Object& cell, int index) {
    cell.Require<NormalSongCard>().SetSongData(m_songs[index]);
}
