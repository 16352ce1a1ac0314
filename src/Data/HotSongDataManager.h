#pragma once

#include "Data/SongDataManager.h"

/// A row of the hot table. It shares the player's progress with the song of the same id.
using HotSongData = SongData;

/// The song table's questions, asked of the table of hot songs. Its play order takes in the hard songs, and never
/// leads to one that costs diamonds.
class HotSongDataManager : public SongDataManager {
public:
    static HotSongDataManager& Instance();
    static std::string TableName();

    const Rows& HotSongDatas() const { return GetAllItem(); }

private:
    HotSongDataManager();

    bool IsInPlayOrder(const SongData&) const override { return true; }
    bool MayComeNext(const SongData& song) const override { return song.UnlockType != DIAMOND; }
};
