#pragma once

#include "Framework/Core/TableManager.h"
#include "Framework/Framework.h"

/// A playable character of the ball runner, 3xxx.
struct ActorData {
    int Id = 0;
    std::string Decription, Name;
    std::string Model;  // a template under "Player/"
    std::string IconImage;
    int LockType = 0;  // 0 free, 2 a rewarded ad, 4 diamonds
    int LockNum = 0;   // the price in diamonds
    float Radius = 0;
    float HeightOffset = 0;
    float DiamondAddPercent = 0;
    int NeedReviewRotate = 0;
    int IconNeedChangeSize = 0;
    std::string IconSize, IconPosition;  // x|y

    static void Describe(TableColumns<ActorData>& columns);
    int Key() const { return Id; }

    bool IsUnlock() const;
    void SetIsUnlock(bool unlocked);
    int UnLockType() const { return LockType; }
    bool NeedReviewRotateState() const { return NeedReviewRotate == 1; }
    bool IconNeedChangeSizeState() const { return IconNeedChangeSize == 1; }
    Vec2 IconSizeState() const;
    Vec2 IconPositionState() const;
};

/// The character table.
class ActorDataManager : public TableManager<ActorData, ActorDataManager> {
public:
    static constexpr int kDefaultActor = 3001;

    static std::string TableName() { return "ActorData"; }

    /// The chosen character, or the default one while that is locked or unknown.
    int PlayerIdInUse() const;
    void SetPlayerIdInUse(int id);

    /// The character to offer the first or second time, if it is still locked.
    ActorData* GetNextUnlockItem(int times) const;
};
