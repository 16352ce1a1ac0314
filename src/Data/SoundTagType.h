/*
 * Names sounds by constant, so that callers need not spell the strings themselves. A string cannot
 * be worked out from its member: `Revive_Count` is "count" and `Magnet` is "MagnetBooster", and
 * the capitals follow no one pattern, so copy it exactly.
 */
#pragma once

/// The names of the sound effects.
struct SoundTagType {
    static constexpr const char* Settlement_Star = "settlementstar";
    static constexpr const char* Settlement_Fail = "SettlementFailed";
    static constexpr const char* Revive_Count = "count";
    static constexpr const char* cheer = "cheer";
    static constexpr const char* HitTurntable = "HitTurntable";
    static constexpr const char* Add_Diamond_Sound = "adddiamond";
    static constexpr const char* Button_Click = "buttonclick";
    static constexpr const char* CaiDai = "caidai";
    static constexpr const char* CutHair = "cuthair";
    static constexpr const char* Magnet = "MagnetBooster";
    static constexpr const char* Final = "final";
    static constexpr const char* Swing = "swing";
    static constexpr const char* DiamondFly = "DiamondFly";
    static constexpr const char* BaffleWroinfButton = "wrongbutton";
};
