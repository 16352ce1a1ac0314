/*
 * Maps the background table's columns, picks the table by channel and keeps each background's
 * unlocked state in a stored entry outside the table.
 */
#include "Data/BackgroundDataManager.h"

#include "Data/ChannelDataManager.h"
#include "Services/Analytics/AnalyticDataHelper.h"

namespace {

// The id is part of the key, as in "BackgroundId12_IsUnLock", so changing ids would lose unlocks.
Engine::Stored<bool> UnlockEntry(int id) {
    return Engine::Stored<bool>{"BackgroundId" + std::to_string(id) + "_IsUnLock"};
}

}  // namespace

void BackgroundData::Describe(ZorvikFramework::TableColumns<BackgroundData>& columns) {
    columns.Add("background_id", &BackgroundData::background_id)
        .Add("lv", &BackgroundData::lv)
        .Add("background_des", &BackgroundData::background_des)
        .Add("collect", &BackgroundData::collect)
        .Add("camera_item", &BackgroundData::camera_item)
        .Add("item_name", &BackgroundData::item_name);
}

bool BackgroundData::IsUnLock() const {
    return UnlockEntry(background_id);
}

void BackgroundData::SetIsUnLock(bool unlocked) {
    // Locking reports nothing; each call with true adds one.
    if (unlocked) {
        AnalyticDataHelper::SetAddTotalSong(1);
    }
    UnlockEntry(background_id) = unlocked;
}

std::string BackgroundDataManager::TableName() {
    return ChannelDataManager::ChooseTable("BackgroundData");
}
