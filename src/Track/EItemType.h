#pragma once

#include <string_view>

/// The item codes of note files. An item's template is "Item/" + its name.
enum class EItemType {
    None = 0,
    Hair = 1101,

    Gear = 1201,
    Gear_Half = 1202,
    Gear_Full = 1203,
    RightSkySaw = 1204,
    LeftSkySaw = 1205,
    VerticalSkySaw = 1206,
    Baffle = 1210,

    LargeSwing = 1301,  // ends at the next row that holds `kSwingEndCode`
    SurfRoad = 1303,

    Magnet = 1401,
    DoubleHair = 1402,

    StartStair = 1501,
    UpStair = 1502,
    Stair = 1503,
    DownStair = 1504,
    FinishStair = 1505,

    Hole = 1601,

    SingleTrackScissorOrientationRight = 1800,
    SingleTrackScissor = 1801,
    DoubleTrackScissor = 1802,
    ThreeTrackScissor = 1803,
    FiveTrackScissor = 1805,

    Road = 1806,
    Road_Test01 = 1807,  // the road piece
    Road_Test02 = 1808,  // the sky road piece
    Road_Finish = 1809,
    StraightHair_break = 1810,
    HairEffect = 1811,  // the snippets of a cut
    Cube = 1812,        // a stair step
    yidongkuai = 1813,  // a tile of the moving platform
    Scissors = 1814,

    // Gates: odd codes stand, even codes slide.
    StaticHairDoor = 1901,
    MovementHairDoor = 1902,
    StaticChangeSkinDoor = 1903,
    MovementChangeSkinDoor = 1904,
    StaticChangeHairDoor = 1905,
    MovementChangeHiarDoor = 1906,
    StaticChangeAccessories = 1907,
    MovementChangeAccessories = 1908,
    StaticChangeSkincolor = 1909,
    MovementChangeSkincolor = 1910,
    Door_Blue = 1911,
    Door_Green = 1912,
    Door_Red = 1913,

    Props_Hair = 1914,  // the gradient pickup
    Wing = 1921,

    HeartPipeline = 2001,
    FlowerPipeline = 2002,
    StarPipeline = 2003,
    Pipeline_L = 2004,
    Pipeline_R = 2005,
    Decorate = 2006,

    Fan = 2101,
};

inline constexpr int kSwingEndCode = 1302;
inline constexpr int kPlatformTileCode = 1701;
