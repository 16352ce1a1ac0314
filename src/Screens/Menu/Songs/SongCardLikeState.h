#pragma once

#include "Framework/Windows/UIWidget.h"

class SongData;

/// The heart that makes a song a favourite.
class SongCardLikeState : public UIWidget {
public:
    void SetLikeState(SongData& song);

private:
    void OnCreate() override;
    void Flip();

    SongData* m_songData = nullptr;
};
