#pragma once

#include "Data/StoredProperty.h"
#include "Framework/Core/ForTheApp.h"
#include "Framework/Framework.h"

/// The player's state. Each stored property is one entry of the settings store, used like a variable:
/// `DataManager::DiamondCount -= price`. Players' data lies under these keys, so even the misspelt ones must stay.
class DataManager {
    template <class T>
    using Stored = Engine::Stored<T>;
    using DateTime = Engine::DateTime;

    // The rules and consequences of the properties below.
    static void ShowDiamonds(int count);
    static void RewardLevel(int level);
    static void RecolorRoadBorder(int sceneId);
    static void RefreshLookBonuses(int lookId);
    static void SwitchVibration(bool on);
    static void StoreShopRedPoint(bool shown);
    static bool ReadFirstStart(bool);
    static bool ReadFirstInGameWnd(bool);
    static int SongOrFirst(int id);
    static int OutfitOrDefault(int id);
    static int HairOrDefault(int id);
    static int AccessoryOrDefault(int id);
    static int SkincolorOrDefault(int id);
    static int WingsOrDefault(int id);
    static int HaircolorOfOutfit(int);
    static std::string LanguageOrSystem(std::string chosen);
    static bool Never(bool) { return false; }

public:
    static constexpr int kDefaultOutfit = 1004;
    static constexpr int kDefaultHair = 2001;
    static constexpr int kDefaultAccessory = 3999;
    static constexpr int kDefaultSkincolor = 4001;
    static constexpr int kDefaultWings = 5999;

    // Progress and currencies.
    static inline Stored<int> StarCount{"StarCount", 0};
    static inline StoredProperty<int> DiamondCount{"DiamondCount", 0, {.Written = ShowDiamonds}};
    static inline Stored<int> HairCurrencyCount{"HairCurrencyCount", 0};
    static inline StoredProperty<int> PlayerLevel{"UnlockedSongsCount", 1, {.Written = RewardLevel}};
    static inline Stored<int> OpenSettlementWndTimes{"PlayGameTimes", 0};  // finished runs
    static inline Stored<int> ReviveTimes{"ReviveTimes", 0};
    static inline StoredProperty<int> LastPlaySongId{"LastPlaySong", 0, {.Read = SongOrFirst}};
    static inline Stored<bool> IsUnlockChristmasSongs{"IsUnlockChristmasSongs", false};
    static inline Stored<int> CurrentStoryIndex{"CurrentStoryIndex", 1};
    static inline Stored<bool> CanUseHome{"CanUseHome", false};
    static inline StoredProperty<int> CurrentSceneId{"CurrentSceneId", 1012, {.Written = RecolorRoadBorder}};

    // First times.
    static inline StoredProperty<bool> IsFirstStart{"is_first_start", true, {.Read = ReadFirstStart}};
    static inline StoredProperty<bool> IsFirstInGameWnd{"is_first_InGameWnd", true, {.Read = ReadFirstInGameWnd}};
    /// False throughout the very first launch, true on every later one.
    static bool IsNoFirstGame();

    // The equipped looks. An id that its table lacks reads as the default look.
    static inline StoredProperty<int> PlayerSkinID{
        "PlayerSkinID", kDefaultOutfit, {OutfitOrDefault, RefreshLookBonuses}};
    static inline StoredProperty<int> PlayerHairID{"PlayerHairID", kDefaultHair, {HairOrDefault, RefreshLookBonuses}};
    static inline StoredProperty<int> PlayerAccessoriseID{
        "PlayerAccessoriseID", kDefaultAccessory, {AccessoryOrDefault, RefreshLookBonuses}};
    static inline StoredProperty<int> PlayerSkincolorID{
        "PlayerSkincolorID", kDefaultSkincolor, {SkincolorOrDefault, RefreshLookBonuses}};
    static inline StoredProperty<int> PlayerWingID{"PlayerWingID", kDefaultWings, {WingsOrDefault, RefreshLookBonuses}};
    /// Always reads as the hair colour of the equipped outfit.
    static inline StoredProperty<int> PlayerHaircolorId{"PlayerHaircolorId", 0, {.Read = HaircolorOfOutfit}};

    // Language and country.
    /// Until the player picks one: the system's language if the game has it, else English.
    static inline StoredProperty<std::string> Language{"Language", "", {.Read = LanguageOrSystem}};
    static inline Stored<std::string> CountryCodeByIp{"CountryCodeByIp"};
    static inline Stored<bool> isChina{"isChina", true};  // picked the shielded songs on a developer's desk
    static bool IsShieldSongsCountry();
    static bool isBrazil();

    // The experiment channel.
    static std::string OtherChannel();
    static void SetChannel(const std::string& name);
    /// Whether the revive offer counts down.
    static bool IsShowTimer();
    static constexpr bool IsHellChannel = false;
    static constexpr bool IsCameraChannel = true;
    static constexpr bool isNewStoreChannel = true;
    static constexpr bool isSkipChannel = false;

    // Settings.
    static inline StoredProperty<bool> IsVibrate{"IsVibrate", true, {.Written = SwitchVibration}};
    static inline Stored<int> MusicDelayTime{"MusicDelayTime", 0};  // ms
    static inline Stored<float> Sensitivity{"Sensitivity", 7};      // the hair runner's steering
    static inline Stored<float> DragSensitive{"DragSensitive", 8};  // the ball's

    // Cleared on each new day.
    static inline Stored<int> GameDayofYear{"GameDayofYear", 0};  // year * 1000 + day of the last reset
    static inline Stored<bool> IsOldUserNextDay{"IsOldUserNextDay", false};
    static inline Stored<bool> DayAutoPopPrepareSkin{"DayAutoPopPrepareSkin", false};
    static inline Stored<int> DayAdiCount{"DayAdiCount", 0};  // interstitials
    static inline Stored<int> DayAdvCount{"DayAdvCount", 0};  // rewarded ads

    // The boosters bought today, as JSON: {"2024 March 05": 2}.
    static inline Stored<std::string> CurrentAdsDropMagnetLevel{"CurrentAdsDropMagnetLevel"};
    static inline Stored<std::string> CurrentAdsDropDoubleHairLevel{"CurrentAdsDropDoubleHairLevel"};

    // Guides, red points and panels that open by themselves.
    static inline Stored<bool> NewUserAutoPopPrepareSkinPanel{"NewUserAutoPopPrepareSkinPanel", false};
    static inline Stored<DateTime> LastPrePareWndDate{"LastPrePareWndDate"};
    static inline Stored<int> NotClickWeaponBtnInPlayGameWndTimes{"NotClickWeaponBtnInPlayGameWndTimes", 0};
    static inline Stored<int> OpenPrepareWndCount{"OpenPrepareWndCount", 0};
    static inline Stored<int> HowManyShowPrepareWnd{"HowManyShowPrepareWnd", 0};
    static inline Stored<int> BaffleGuideShowCount{"BaffleGuideShowCount", 0};
    static inline Stored<DateTime> ShouldShowChangeHairColor{"ShouldShowChangeHairColor"};
    static inline StoredProperty<bool> ShowShopRedPoint{"ShowShopRedPoint", true, {.Written = StoreShopRedPoint}};
    static inline Stored<bool> SongListRedPoint{"SongListRedPoint", true};
    static inline Stored<bool> ClickMainMenuShopBtn{"ClickMainMenuShopBtn", false};
    static inline Stored<bool> ClickPrepareWndSkinBtn{"ClickPrepareWndSkinBtn", false};
    /// True the first time it is asked on a day of the year.
    static bool IsCanShowStoreWingPage();

    // The rate-us and seasonal prompts.
    static inline Stored<bool> IsCanPopRateUs{"IsClickRate", true};
    static inline Stored<bool> RateUsIsAlready{"RateUsIsAlready", false};
    static inline Stored<std::string> PopRateUsDateAndTimes{"PopRateUsDateAndTimes", "1/1/1970#0"};
    static inline Stored<int> OpenRateUsWndTimes{"OpenRateUsWndTimes", 0};
    static inline Stored<std::string> LastPopRateUsWndTime{"LastPopRateUsWndTime"};  // yyyy-MM-dd
    static inline StoredProperty<bool> IsCanPopChristmasWnd{"IsCanPopChristmasWnd", false, {.Read = Never}};

    /// The app-open ad test state, kept for each version of the app.
    static int UseForAppTestOpenAdState();
    static void SetUseForAppTestOpenAdState(int state);
    static inline Stored<int> FirstLoadAdTimes{"FirstLoadAdTimes", 0};
    static inline Stored<int> ATTResult{"ATTResult", 0};  // the answer to the tracking prompt

    // Developer switches.
    static inline Stored<int> DebugLevel{"DebugLevel", 4};
    static inline Stored<std::string> CurrentSongdata{"CurrentSongdata"};  // a song table that overrides all choice
    static inline Stored<bool> AutoRun{"AutoRun", false};
    static inline Stored<bool> UseGreenScene{"UseGreenScene", false};
    static inline Stored<float> CMDeadZoneWidth{"CMDeadZoneWidth", 0.8f};
    static inline Stored<float> CMCameraDistanRate{"CMCameraDistanRate", 1};
    static inline Stored<float> CMCameraMaxDamping{"CMCameraMaxDamping", 3};
    static inline Stored<float> HairLength{"HiarLength", 0.04f};
    static inline Stored<float> SawMoveSpeed{"SawMoveSpeed", -1};  // seconds a sweep; negative: each saw's own

    /// Kept for this launch only.
    struct Launch {
        bool FirstStart = true;  // until the prepare screen first opens
        bool isAutoRun = false;
        bool isFestival = true;
        bool HideBuilding = false;
        int PopRateUsTimesDuringThisRunning = 0;
        int GetThreeStarTimes = 0;
        int CurrentNormalLastSongId = 1003;
    };
    static ForTheApp<Launch> ThisLaunch;

    static constexpr int Vibrate_Time_Fierce = 45;   // ms
    static constexpr int DefalutOpenAdWaitTime = 0;  // seconds

    // The labels of song difficulties 1 to 5, and the buttons of the character shop.
    static const Color EasyColor, HardColor, ExpertColor, ChallengeColor, HellColor;
    static const Color NormalColor, AdColor, DiamondColor;
};
