#pragma once

#include "Framework/Windows/UIScrollViewItem.h"

class SongData;

/// The card of one audio file, whose path is the `Name` of its row.
class DIYSongCard : public UIScrollViewItem<SongData> {
private:
    void Initialize() override;
    void OnSetTableItem() override;
    void OnClickSelf();
    void OnClickPlayBtn();
};
