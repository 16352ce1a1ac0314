/*
 * Maps the reward table's columns to `RewardData` and keeps the taken flag outside the table, in a
 * stored entry named after the level.
 */
#include "Data/RewardDataManager.h"

#include "Data/ChannelDataManager.h"
#include "Services/Analytics/AnalyticDataHelper.h"

namespace {

// Level 12 gives the entry "RewardId12_IsUnLock". Callers pass `lv`, not `reward_id`, so records
// with the same level share one flag.
Engine::Stored<bool> UnlockEntry(int id) {
    return Engine::Stored<bool>{"RewardId" + std::to_string(id) + "_IsUnLock"};
}

}  // namespace

void RewardData::Describe(ZorvikFramework::TableColumns<RewardData>& columns) {
    columns.Add("lv", &RewardData::lv)
        .Add("reward_type", &RewardData::reward_type)
        .Add("reward_id", &RewardData::reward_id)
        .Add("amount", &RewardData::amount)
        .Add("adv", &RewardData::adv)
        .Add("page", &RewardData::page)
        .Add("popwndtype", &RewardData::popwndtype);
}

bool RewardData::IsUnLock() const {
    return UnlockEntry(lv);
}

void RewardData::SetIsUnLock(bool taken) {
    if (taken) {
        AnalyticDataHelper::SetAddTotalSong(1);
    }
    UnlockEntry(lv) = taken;
}

std::string RewardDataManager::TableName() {
    return ChannelDataManager::ChooseTable("RewardData", {{"105A", "RewardData105A"}});
}
