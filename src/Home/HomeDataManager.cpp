/*
 * Indexes the home table by id and sorts its rows into rooms, areas and styles by the form of the
 * id. The constructor passes each new id to `Place`, which picks the level, and the helpers attach
 * it to the parent whose number begins the id. Parents must come before their children in the
 * table: a child without one is still found by `Find`, but is in neither structure.
 */
#include "Home/HomeDataManager.h"

#include "Data/DataManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

namespace {

constexpr int kLastRoomId = 9;

bool BelongsTo(const std::string& id, int parent) {
    // "101" belongs to room 1, and "101_2" to area 101.
    return id.starts_with(std::to_string(parent));
}

}  // namespace

HomeDataManager::HomeDataManager() {
    for (HomeData* row : HomeDatas()) {
        // The first row with an id wins; a repeated one is not placed again.
        if (HomeDataDic.emplace(row->id, row).second)
            Place(row->id);
    }
}

std::string HomeDataManager::TableName() {
    Engine::Log::Info("[Channel]:{}", DataManager::OtherChannel());
    return "HomeData";
}

HomeData* HomeDataManager::Find(const std::string& id) const {
    const auto found = HomeDataDic.find(id);
    return found == HomeDataDic.end() ? nullptr : found->second;
}

HomeDataManager::UnlockCount HomeDataManager::GetFurnitureUnlockCountAndAllCount(int roomId) const {
    UnlockCount count;
    const auto room = MyHomeDataStruct.find(roomId);
    if (room == MyHomeDataStruct.end())
        return count;
    for (const Area& area : room->second) {
        // Free areas are never bought, so they count neither as unlocked nor towards the total.
        if (const HomeData* row = Find(area.Id); row && row->type != HomeData::kFree) {
            ++count.Total;
            count.Unlocked += row->IsUnLock() ? 1 : 0;
        }
    }
    return count;
}

void HomeDataManager::Place(const std::string& id) {
    if (id.find('_') != id.npos)
        PlaceStyle(id);
    else if (const std::optional<int> number = Engine::Parse<int>(id); !number)
        Engine::Log::Error("HomeData: '{}' is no room, area or style", id);
    else if (*number <= kLastRoomId)
        MyHomeDataStruct.try_emplace(*number);
    else
        PlaceArea(id, *number);
}

void HomeDataManager::PlaceArea(const std::string& id, int number) {
    for (auto& [room, areas] : MyHomeDataStruct) {
        if (BelongsTo(id, room)) {
            areas.push_back({number, {}});
            MyHomeDataStruct2.try_emplace(number);
        }
    }
}

void HomeDataManager::PlaceStyle(const std::string& id) {
    for (auto& [room, areas] : MyHomeDataStruct) {
        for (Area& area : areas) {
            if (BelongsTo(id, area.Id)) {
                area.Styles.push_back(id);
                MyHomeDataStruct2[area.Id].push_back(id);
            }
        }
    }
}
