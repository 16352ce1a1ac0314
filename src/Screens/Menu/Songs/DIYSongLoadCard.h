#pragma once

#include "Engine/Storage/Stored.h"
#include "Framework/Windows/UIScrollViewItem.h"

class SongData;

/// The card that leads to the search for the device's audio files.
class DIYSongLoadCard : public UIScrollViewItem<SongData> {
public:
    static inline Engine::Stored<bool> IsFirstLoadDIYSong{"m_isFirstLoadDIYSong", true};
    static inline Engine::Stored<bool> DIYADIsAlreadyPlay{"m_DIYADIsAlreadyPlay", false};

    static void OnPlayBtn();
    /// Asks for no ad itself: the search opens after the next one that is watched.
    static void OnAdBtn();

private:
    void Initialize() override;
    static Engine::Routine OpenAfterAd();
};
