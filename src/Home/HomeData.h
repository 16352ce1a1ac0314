#pragma once

#include "Engine/Storage/Stored.h"
#include "Framework/Core/TableColumns.h"

/// A room ("1"), an area of a room ("101") or a furniture style of an area ("101_2"), with what the player did to it.
struct HomeData {
    using Entry = Engine::Stored<int>;
    enum UnlockType { kFree, kHairCurrency, kAd };

    std::string id;
    std::string name;
    int lv = 0;  // the player level that opens a room
    int type = kFree;
    int number = 0;  // the price in hair currency

    static void Describe(ZorvikFramework::TableColumns<HomeData>& columns);
    /// Rows are found by `id`, through `HomeDataManager`.
    int Key() const { return 0; }

    bool IsUnLock() const { return type == kFree || UnlockEntry().Get() == 1; }
    void SetIsUnLock(bool isUnlocked) { UnlockEntry() = isUnlocked ? 1 : 0; }
    /// Hair currency already paid towards an area.
    Entry CurrentUnlockSchedule() const { return Entry{"CurrentUnlockSchedule" + id}; }
    /// The style that an area shows.
    Entry CurrentAreaUseFurnitureIndex() const { return Entry{"CurrentAreaUseFurnitureIndex" + id}; }

    int RemainingPrice() const { return number - CurrentUnlockSchedule().Get(); }
    float PaidShare() const;

private:
    Entry UnlockEntry() const { return Entry{"HomeId" + id + "_IsUnLock"}; }
};
