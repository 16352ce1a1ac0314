#pragma once

#include "Framework/Core/TableManager.h"

/// The hot list and the songs of the weekdays for one language.
struct SongConfig {
    std::string Region;     // a language name
    std::string DailyList;  // song ids joined by "|", Sunday first
    std::string HotList;    // song ids joined by "|"
    std::string SongDataName;

    static void Describe(ZorvikFramework::TableColumns<SongConfig>& columns);

    int Key() const { return 0; }
    std::vector<int> GetHotList() const;
    std::vector<int> GetDailyList() const;
    /// The song id of a weekday (Sunday is 0), or 0.
    int GetDailySong(int day) const;
};

/// The song configuration table.
class SongConfigManager : public ZorvikFramework::TableManager<SongConfig, SongConfigManager> {
public:
    static std::string TableName();

    /// The row of that language, else the first row.
    const SongConfig& GetItem(std::string_view language) const;
};
