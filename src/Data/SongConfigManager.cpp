/*
 * Maps the configuration rows, splits their song lists into ids on each request and picks the row
 * for a language.
 */
#include "Data/SongConfigManager.h"

#include "Data/DataManager.h"

void SongConfig::Describe(TableColumns<SongConfig>& columns) {
    columns.Add("Region", &SongConfig::Region)
        .Add("DailyList", &SongConfig::DailyList)
        .Add("HotList", &SongConfig::HotList)
        .Add("SongDataName", &SongConfig::SongDataName);
}

std::vector<int> SongConfig::GetHotList() const {
    return TableUtil::IntArray(HotList);
}

std::vector<int> SongConfig::GetDailyList() const {
    return TableUtil::IntArray(DailyList);
}

// A list of three songs serves days 0 to 2; day 3 or day -1 gives 0.
int SongConfig::GetDailySong(int day) const {
    const std::vector<int> songs = GetDailyList();
    return day >= 0 && day < std::ssize(songs) ? songs[day] : 0;
}

std::string SongConfigManager::TableName() {
    return DataManager::OtherChannel() == "124_xinwanfa" ? "config_xinwanfa" : "config";
}

// When a language has several rows, the last one wins. The table needs at least one row, since
// `at(0)` throws on an empty list.
const SongConfig& SongConfigManager::GetItem(std::string_view language) const {
    const Rows rows = Where([&](const SongConfig& row) { return row.Region == language; });
    return rows.empty() ? *GetAllItem().at(0) : *rows.back();
}
