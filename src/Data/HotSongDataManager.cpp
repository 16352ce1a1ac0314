#include "Data/HotSongDataManager.h"

#include "Data/ChannelDataManager.h"

HotSongDataManager::HotSongDataManager() : SongDataManager(TableName) {
    ChristmasSongs.clear();  // they form no ring of their own here
    for (HotSongData* song : GetAllItem()) {
        song->IsHotRow = true;
    }
}

HotSongDataManager& HotSongDataManager::Instance() {
    static HotSongDataManager instance;
    return instance;
}

std::string HotSongDataManager::TableName() {
    return ChannelDataManager::ChooseTable("HotSongData");
}
