#pragma once

#include "Framework/Windows/UIWidget.h"
#include "Screens/Run/Recommendation.h"

class SongData;
struct SkinData;

/// A card on the results screen, which unlocks its outfit or song for ads or diamonds, and starts the song.
class RecommendItem : public UIWidget {
public:
    void InitRecommendItem(ERecommendType type, int id);
    /// Marks the card, if it holds a hard song.
    void ShowHardSongIcon();

private:
    void ShowSong();
    void ShowOutfit();
    void RefreshButtons();
    bool IsUnlocked() const;
    /// In diamonds; for an outfit that is locked by ads, in ads.
    int Price() const;

    void ADFunc();
    void OnAdWatched();
    void DiaFunc();
    void PlayFunc();
    void Unlock();

    // One of the two, once it is filled.
    SongData* m_song = nullptr;
    SkinData* m_outfit = nullptr;
};
