#pragma once

#include "Framework/Core/TableManager.h"
#include "Home/HomeData.h"

#include <map>

/// The home table, sorted into rooms, areas and styles. A row belongs to each earlier row whose id begins its own.
class HomeDataManager : public ZorvikFramework::TableManager<HomeData, HomeDataManager> {
public:
    struct Area {
        int Id = 0;
        std::vector<std::string> Styles;
    };
    struct UnlockCount {
        int Unlocked = 0;
        int Total = 0;
    };

    /// The first row of each id.
    std::map<std::string, HomeData*> HomeDataDic;
    /// Each room's areas, in table order.
    std::map<int, std::vector<Area>> MyHomeDataStruct;
    /// Each area's styles, in table order.
    std::map<int, std::vector<std::string>> MyHomeDataStruct2;

    HomeDataManager();
    static std::string TableName();

    const Rows& HomeDatas() const { return GetAllItem(); }
    /// Null when there is no such row.
    HomeData* Find(const std::string& id) const;
    HomeData* Find(int id) const { return Find(std::to_string(id)); }
    /// Of the room's areas that are not free.
    UnlockCount GetFurnitureUnlockCountAndAllCount(int roomId) const;

private:
    void Place(const std::string& id);
    void PlaceArea(const std::string& id, int number);
    void PlaceStyle(const std::string& id);
};
