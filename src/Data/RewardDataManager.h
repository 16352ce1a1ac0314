#pragma once

#include "Framework/Core/TableManager.h"

/// What a player level gives. The reward window also takes records that belong to no table.
struct RewardData {
    int lv = 0;
    int reward_type = 0;  // 1 and 7 diamonds, 2 outfit, 3 hair style, 4 accessory, 5 skin colour, 6 wings
    int reward_id = 0;    // the look
    int amount = 0;
    int adv = 0;  // not 0: the window offers a rewarded ad
    std::string page;
    int popwndtype = 0;

    static void Describe(ZorvikFramework::TableColumns<RewardData>& columns);
    int Key() const { return lv; }

    /// Whether the reward was taken.
    bool IsUnLock() const;
    void SetIsUnLock(bool taken);
};

/// The level reward table.
class RewardDataManager : public ZorvikFramework::TableManager<RewardData, RewardDataManager> {
public:
    static std::string TableName();

    const Rows& RewardDadas() const { return GetAllItem(); }
};
