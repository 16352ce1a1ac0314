#pragma once

/// Where a rewarded ad is offered. Analytics get the number and the ad network the name.
enum class AdsType {
    revive = 1,
    songlist,
    skin,
    hair,
    accessorise,
    levelReward,
    moreTimes,
    addLongHair,
    getDiamond,
    getChangeHairColor,
    getRecommend,
    showChristmasSongs,
    showWingAds,
    clickReviveSkip,
    unlockHome,
    unlockFurniture,
    unlockFurnitureStyle,
};

/// The kinds of interstitial; analytics get the number.
enum class AdType {
    NONE,
    UnlockSong,
    UnlockEquip,
    Continue,
    DoubleReward,
    ShowInts,
    DailyTaskVideo,
    DailyTaskOverVideo,
    FreeDiamonds,
    FreeReviveCoin,
    TryPlayGame,
    RewardGetAll,
    AddHair,
};
