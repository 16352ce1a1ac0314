#pragma once

#include "Framework/Windows/UIWidget.h"

class SongData;

/// One song in a list: its cover, name, stars and the button that plays or unlocks it.
///
/// A card is reused as its list scrolls, so what answers later holds on to the song and not to the card.
class NormalSongCard : public UIWidget {
public:
    /// Redraws the card, and names its object after the song: "Song104". With none it stays as it is.
    void SetSongData(SongData* song);
    void SetHot() { ShowTag(kHotTag); }

private:
    static constexpr int kHotTag = 1;
    static constexpr int kNewTag = 2;

    void OnCreate() override;

    void ShowStars();
    void ShowButtons();
    void CheckDiff();
    void ShowTag(int tag);
    void ShowLock();
    void ShowPlayState();

    void OnClickCard();
    void OnClickPlay();
    void OnClickDiamondBtn();
    void OnClickAdBtn();
    void AcknowledgeClick(const std::string& dataButtonId) const;

    SongData* m_songData = nullptr;
    Vec2 m_diamondAnchorOri;
    std::string m_pageName;
};
