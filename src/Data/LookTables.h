/*
 * Declares a row type and a manager for each look kind. A row gets its shared fields from
 * `LookData` or, where it also carries a privity, from `RecommendedLookData`. A manager derives
 * from `LookTable`, which takes the row type and the manager itself as template arguments and so
 * can reach their static `Describe` and `TableName`. The managers add thin named queries over
 * `GetAllItem()`, `Locked()` and `PickLevelReward()`, so a change to one of those reaches several
 * kinds at once.
 */
#pragma once

#include "Data/LookTable.h"

// The five kinds of look. `GetAllItem()` lists a kind in table order and `GetItem(id)` finds one.

/// An outfit, 1xxx.
struct SkinData : RecommendedLookData {
    int Model = 0;
    int skin = 0;
    int haircolor = 0;  // the hair colour that goes with it
    int matchid = 0;    // from 1000 up: the outfit whose model it shares

    SkinData() : RecommendedLookData("SkinId", "SkinId") {}
    static void Describe(ZorvikFramework::TableColumns<SkinData>& columns);

    int SkinPrivity() const { return Privity(); }
    // Assigns through the result of `Privity()`, which must therefore stay something assignable; a
    // plain int returned by value would not compile here.
    void SetSkinPrivity(int privity) { Privity() = privity; }
};

class SkinDataManager : public LookTable<SkinData, SkinDataManager> {
public:
    static std::string TableName();

    // Hands out the table's own list by reference, while the queries below that return `Rows` by
    // value give the caller a separate list.
    const Rows& SkinDatas() const { return GetAllItem(); }
    Rows GetLockSkin() const { return Locked(); }
    SkinData* GetNoShowLevelRewardLockSkin() const { return PickLevelReward(Locked()); }
    Rows GetCanRecommendAndLockSkin() const;
    Rows GetPrivityIsZeroSkinDatas() const;
};

/// A hair style, 2xxx.
struct OriginHairData : LookData {
    OriginHairData() : LookData("HairId") {}
    static void Describe(ZorvikFramework::TableColumns<OriginHairData>& columns);
};

class HairDataManager : public LookTable<OriginHairData, HairDataManager> {
public:
    static std::string TableName();

    const Rows& OriginHairDatas() const { return GetAllItem(); }
    /// Never the default style.
    Rows GetLockHair() const;
    // Picks from `GetLockHair()`, not from `Locked()` as the other kinds do, so the default style
    // is not among the candidates.
    OriginHairData* GetNoShowLevelRewardAndLockHair() const { return PickLevelReward(GetLockHair()); }
};

/// An accessory, 3xxx.
struct AccessoriesData : LookData {
    // Text here, whereas an outfit's `Model` is a number.
    std::string Model;

    AccessoriesData() : LookData("AccessoriseId", "AccessoriesId") {}
    static void Describe(ZorvikFramework::TableColumns<AccessoriesData>& columns);
};

class AccessoriesDataManager : public LookTable<AccessoriesData, AccessoriesDataManager> {
public:
    static std::string TableName();

    const Rows& AccessoriesDatas() const { return GetAllItem(); }
    Rows GetLockAccessories() const { return Locked(); }
    AccessoriesData* GetNoShowLevelRewardLockAccessories() const { return PickLevelReward(Locked()); }
};

/// A skin colour, 4xxx.
struct SkincolorData : LookData {
    std::string SkinColor, ParticleColor;  // hexadecimal, without "#"

    SkincolorData() : LookData("SkincolorId") {}
    static void Describe(ZorvikFramework::TableColumns<SkincolorData>& columns);
};

class SkincolorDataManager : public LookTable<SkincolorData, SkincolorDataManager> {
public:
    static std::string TableName();

    const Rows& SkincolorDatas() const { return GetAllItem(); }
    Rows GetLockSkincolorDatas() const { return Locked(); }
};

/// A pair of wings, 5xxx.
struct WingData : RecommendedLookData {
    std::string Model;
    int matchid = 0;

    WingData() : RecommendedLookData("WingId", "WingPrivity") {}
    static void Describe(ZorvikFramework::TableColumns<WingData>& columns);

    int WingPrivity() const { return Privity(); }
    void SetWingPrivity(int privity) { Privity() = privity; }
};

class WingsDataManager : public LookTable<WingData, WingsDataManager> {
public:
    static std::string TableName();

    const Rows& WingsDatas() const { return GetAllItem(); }
    WingData* GetNoShowLevelRewardLockWingDatas() const { return PickLevelReward(Locked()); }
};
