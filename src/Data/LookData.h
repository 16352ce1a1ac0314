#pragma once

#include "Engine/Storage/Stored.h"
#include "Framework/Core/TableColumns.h"

#include <utility>

/// The values of a look's `LockType`.
struct ELookUnLockType {
    enum { None = 0, Open = 1, Diamond = 2, ADS = 3 };
};
using ESkinUnLockType = ELookUnLockType;
using EHairUnLockType = ELookUnLockType;
using EAccessoriesUnLockType = ELookUnLockType;

/// What outfits, hair styles, accessories, skin colours and wings share: a lock, a bonus and the player's progress.
class LookData {
public:
    int Id = 0;
    std::string Name;
    int LockType = ELookUnLockType::None;
    int LockNum = 0;    // the price in diamonds, or the ads to watch
    int SkillType = 0;  // the kind of bonus: 1 coins, 2 hair length, 3 magnet, 4 coloured hair, 5 double hair
    int SkillNum = 0;

    int Key() const { return Id; }
    int GetId() const { return Id; }
    std::pair<int, int> GetPropertyTypeAndCount() const { return {SkillType, SkillNum}; }
    std::pair<int, int> GetLockTypeAndCount() const { return {LockType, LockNum}; }

    bool IsUnLock() const;
    bool IsUnlock() const { return IsUnLock(); }
    void SetIsUnLock(bool unlocked);

    /// Rewarded ads watched towards the unlock.
    int PlayAdNumber() const { return Entry<int>("_PlayAdNumber"); }
    void SetPlayAdNumber(int count) { Entry<int>("_PlayAdNumber") = count; }
    int GetShowAdsCount() const { return PlayAdNumber(); }

    /// How often the look was a run's gate reward.
    int DoorRewardShowNumber() const { return Entry<int>("_DoorRewardShowNumber"); }
    void SetDoorRewardShowNumber(int count) { Entry<int>("_DoorRewardShowNumber") = count; }
    int ShowDoorRewardNumebr() const { return DoorRewardShowNumber(); }
    void AddDoorRewardShowNumber() { SetDoorRewardShowNumber(DoorRewardShowNumber() + 1); }
    void ClearDoorRewardShowNumber() { SetDoorRewardShowNumber(0); }

    /// Whether the look was offered as a level reward.
    bool IsShowLevelReward() const { return Entry<bool>("_IsShow"); }
    void SetLevelRewardShowed() { Entry<bool>("_IsShow") = true; }

protected:
    /// The stems of the row's keys in the settings store; only accessories spell the unlock's differently.
    explicit LookData(const char* stem, const char* unlockStem = nullptr)
        : m_stem(stem), m_unlockStem(unlockStem ? unlockStem : stem) {}

    template <class Row>
    static ZorvikFramework::TableColumns<Row>& DescribeLook(ZorvikFramework::TableColumns<Row>& columns) {
        return columns.Add("Id", &Row::Id)
            .Add("Name", &Row::Name)
            .Add("LockType", &Row::LockType)
            .Add("LockNum", &Row::LockNum)
            .Add("SkillType", &Row::SkillType)
            .Add("SkillNum", &Row::SkillNum);
    }

    template <class T>
    Engine::Stored<T> Entry(const char* stem, const char* suffix, T fallback = {}) const {
        return Engine::Stored<T>{stem + std::to_string(Id) + suffix, fallback};
    }

private:
    template <class T>
    Engine::Stored<T> Entry(const char* suffix) const {
        return Entry<T>(m_stem, suffix);
    }

    const char* m_stem;
    const char* m_unlockStem;
};

/// A look as the store sees it, and as a gate reward does.
using ITableItemProperty = LookData;
using ITableItemDoorRewardNumber = LookData;

/// A look that the results screen recommends until it has been shown three times.
class RecommendedLookData : public LookData {
public:
    int ShowRecommendNumber() const { return TimesShown(); }
    void SetShowRecommendNumber(int count);
    bool isCanShowRecommend() const { return MayBeShown(); }
    void SetIsCanShowRecommend(bool allowed) { MayBeShown() = allowed; }

protected:
    RecommendedLookData(const char* stem, const char* privityStem) : LookData(stem), m_privityStem(privityStem) {}

    /// 1 once the look needs no more recommending.
    Engine::Stored<int> Privity() const { return Entry<int>(m_privityStem, "_Privity"); }

private:
    Engine::Stored<int> TimesShown() const { return Entry<int>("ShowRecommendNumber", "_ShowRecommendNumber"); }
    Engine::Stored<bool> MayBeShown() const { return Entry("isCanShowRecommend", "_isCanShowRecommend", true); }

    const char* m_privityStem;
};
