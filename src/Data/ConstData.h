#pragma once

#include "Framework/Framework.h"

#include <array>

/// The fixed numbers and names that the track, the run and the screens share.
struct ConstData {
    // Spawning, in milliseconds.
    static constexpr float SpawnDelayTime = 500;  // the music starts this long after the runner
    static constexpr float SpawnAheadOfTIme = 5000;
    static constexpr float PreSpawnItemTime = 8000;  // rows before this time stand on the prepare screen already
    static constexpr float SpawnDelayTimeToSecond = 0.5f;

    // The runner.
    static constexpr const char* PlayerGoPath = "Player/CharacterChanger_01";
    static inline const Vec3 PlyaerSpawnPos{0, 0, 0};
    static constexpr float PlayerDeadHeight = 5;
    static constexpr float PlayerDeadOffsetZ = 2;  // how far a revive puts her back
    static constexpr float DefaultCameraDistance = 2.5f;

    // Stairs.
    static constexpr float StairHeight = 0.3f;
    static inline const Vec3 StairScale{1, 0.5f, 1};
    static inline const Vec3 StairRotate{-11, 0, 0};

    // Scores and prices.
    static constexpr int SingleHairScore = 5;
    static constexpr int ScoreBoardBaseScore = 10;
    static constexpr int ScoreChangeDiamondMulti = 5;
    static constexpr int AdsAddDiamondNumber = 1000;
    static constexpr int UpLevelMagnetDoubleHairDiamondNumber = 500;

    // Power-ups, in seconds before the bonus of the equipped looks.
    static constexpr int MagnetTime = 5;
    static constexpr int DoubleHairTime = 5;
    static constexpr int ScrollMulticolor = 8;

    // Looks and backgrounds.
    static constexpr int ScrollMulticolorHairId = 1013;
    static constexpr int DefaultBakcgroundId = 1012;
    static constexpr int ChirstmasBackgroundId = 1013;
    /// Hair styles whose trail carries no ornaments, so the track places no decorations for them.
    static constexpr std::array DontShowShowerHeadHairId{2008, 2010};
    /// Text keys of the look bonuses, at `SkillType` - 1.
    static constexpr std::array PropertySkillTypes{"shop_skill_coin", "shop_skill_length", "shop_skill_magnet",
                                                   "shop_skill_colorfulhair", "shop_skill_double"};

    // Screens and the home.
    static constexpr int HowManyPlayedShowRateus = 4;
    static constexpr int HowManyPlayedShowChristmasWnd = 3;
    static constexpr int ClipCacheMaxCount = 2;
    static constexpr float UnlockFurniturTime = 3;  // seconds of standing on an area to pay for it
    static constexpr float StoryTextSpeed = 28;
    static inline const std::array<Vec2, 3> PhoneResolutions{{{1284, 2778}, {1170, 2532}, {1242, 2208}}};

    // Collider tags of the hair runner.
    static constexpr const char* AddHairTag = "HairAdder";
    static constexpr const char* SawTag = "Respawn";
    static constexpr const char* SwingTag = "JumpingBoard";
    static constexpr const char* MagnetTag = "Magnet";
    static constexpr const char* SkyMagnetTag = "SkyMagnet";
    static constexpr const char* DoubleHair = "DoubleHair";
    static constexpr const char* Final = "Final";
    static constexpr const char* FinishUpStair = "Finish";
    static constexpr const char* LieDown = "LieDown";
    static constexpr const char* HairBoneTag = "HairBone";
    static constexpr const char* PlayerTag = "Player";
    static constexpr const char* HoleTag = "Hole";
    static constexpr const char* StairStartTag = "StairStart";
    static constexpr const char* StairEndTag = "StairEnd";
    static constexpr const char* Door = "Door";
    static constexpr const char* ScrollTriggerTag = "ScrollTrigger";
    static constexpr const char* BaffleTriggerTag = "BaffleButton";
    static constexpr const char* BaffleWrongButtonTag = "BaffleButtonWrong";
    static constexpr const char* FanTag = "Fan";
    static constexpr const char* InSkylineTag = "InSkyline";
    static constexpr const char* OutSkylineTag = "OutSkyline";
    static constexpr const char* WingTag = "Wing";
    static constexpr const char* SurfRoadTag = "SurfRoad";
    static constexpr const char* PlaySurfAniTag = "PlaySurfAni";

    // Collider tags of the home.
    static constexpr const char* FurnitureTag = "Furniture";
    static constexpr const char* LockDoorTag = "LockDoor";
    static constexpr const char* Room1Tag = "Room1";
    static constexpr const char* Room2Tag = "Room2";
    static constexpr const char* Room3Tag = "Room3";
    static constexpr const char* Room4Tag = "Room4";
};
