#pragma once

#include "Framework/Core/TableManager.h"

/// A background that a run can be dressed in.
struct BackgroundData {
    int background_id = 0;
    int lv = 0;
    std::string background_des;
    int collect = 0;
    int camera_item = 0;    // 1: it shows a child of the camera
    std::string item_name;  // that child

    static void Describe(ZorvikFramework::TableColumns<BackgroundData>& columns);
    int Key() const { return background_id; }

    bool IsUnLock() const;
    void SetIsUnLock(bool unlocked);
};

/// The background table.
class BackgroundDataManager : public ZorvikFramework::TableManager<BackgroundData, BackgroundDataManager> {
public:
    static std::string TableName();

    const Rows& BackgroundDatas() const { return GetAllItem(); }
};
