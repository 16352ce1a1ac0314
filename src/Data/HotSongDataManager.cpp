/*
 * Fills the song manager from the hot table and marks each of its rows as hot.
 */
#include "Data/HotSongDataManager.h"

#include "Data/ChannelDataManager.h"
#include "Framework/Core/ForTheApp.h"

HotSongDataManager::HotSongDataManager() : SongDataManager(TableName) {
    ChristmasSongs.clear();  // they form no ring of their own here
    for (HotSongData* song : GetAllItem()) {
        song->IsHotRow = true;
    }
}

HotSongDataManager& HotSongDataManager::Instance() {
    // The lambda calls new itself because the constructor is private, which std::make_unique could
    // not reach.
    static ForTheApp<std::unique_ptr<HotSongDataManager>> instance{
        [] { return std::unique_ptr<HotSongDataManager>(new HotSongDataManager); }};
    return **instance;
}

std::string HotSongDataManager::TableName() {
    return ChannelDataManager::ChooseTable("HotSongData");
}
