/*
 * Keeps the unlock and recommendation progress of looks in the settings store.
 */
#include "Data/LookData.h"

#include "Services/Analytics/AnalyticDataHelper.h"

bool LookData::IsUnLock() const {
    return LockType == ELookUnLockType::Open || Entry<bool>(m_unlockStem, "_IsUnLock");
}

void LookData::SetIsUnLock(bool unlocked) {
    if (unlocked) {
        AnalyticDataHelper::SetAddTotalSong(1);
    }
    Entry<bool>(m_unlockStem, "_IsUnLock") = unlocked;
}

void RecommendedLookData::SetShowRecommendNumber(int count) {
    constexpr int kMostRecommendations = 2;
    // A count of 2 changes nothing else; 3 also sets the privity to 1 and ends the recommending.
    if (count > kMostRecommendations) {
        Privity() = 1;
        SetIsCanShowRecommend(false);
    }
    TimesShown() = count;
}
