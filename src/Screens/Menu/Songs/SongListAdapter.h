#pragma once

#include "Engine/Ui/RecyclingList.h"
#include "Framework/Framework.h"

class SongData;

/// A list of songs, with a card for each one in view.
class SongListAdapter : public Engine::RecyclingList {
public:
    void SetSongs(std::vector<SongData*> songs);
    void Redraw() { ResetItems(std::ssize(m_songs)); }

private:
    void BindCell(Object& cell, int index) override;

    std::vector<SongData*> m_songs;
};
