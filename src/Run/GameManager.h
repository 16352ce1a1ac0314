#pragma once

#include "BallRunner/DepartData.h"
#include "BallRunner/KavelEventData.h"
#include "Data/EStoreType.h"
#include "Framework/Core/MonoSingleton.h"
#include "Run/EItemAcitveType.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class IObstacle;
class LookData;
class Rampway;
class SongData;
struct RewardData;
struct RingData;

/// The state of one run, from choosing its song to its results, and the small rules that the screens around it share.
class GameManager : public MonoSingleton<GameManager> {
public:
    /// A look's bonus: an `EItemPropertyType` and its amount.
    using LookBonus = std::pair<int, int>;
    /// Bonuses summed by kind, each at its `EItemPropertyType` - 1.
    using BonusSums = std::array<int, 5>;

    /// The look of this run's first look gate, which the results may award.
    struct DoorReward {
        LookData* ThisGameDoorReward = nullptr;
        int Adv = 0;
    };

    GameManager();

    // The song

    SongData* LastSongData = nullptr;  // on the previous prepare screen; a failed load goes back to it
    float CurrentBpm = 0;              // beats a millisecond
    float Bpm = 0;
    std::string SongNoteAsset;     // the text of its note file
    bool CompleteInitMp3 = false;  // loaded and parsed: the track may spawn
    bool IsChirstmasScene = false;

    /// An imported song that was set, else the stored one, else the first of the play order.
    SongData* CurrentSongData();
    void SetCurrentSongData(SongData* song);
    /// Clears the last run away and starts loading this song; the prepare screen opens when it is ready.
    void InitCurrentSongData(SongData* song);
    /// Gives the load up with a toast and falls back to the previous song, then to the first one.
    void LoadFailAndBack();
    /// The load has ended well, so the next failure starts its fallbacks afresh.
    void LoadSucceeded() { m_failedLoads = 0; }

    // The run

    bool PauseGame = false;
    std::vector<float> StarValues;  // where the stars stand, as fractions of the song
    int LastStartCount = 0;         // the most stars since the run started
    int DiamondTotalThisSong = 0;
    float ScoreMul = 1;
    int multiple = 1;  // won at the finish; the results multiply the score by it
    int CurrntGameSawColorIndex = 0;

    bool IsCanShowDoorReward = true;
    DoorReward DoorRewardStruct;
    bool IsAddHairByAds = false;
    int TempSkinIdByRewardDoor = 0;               // the outfit tried on at a gate, or 0
    std::vector<int> ThisTheGameFoundChangeDrop;  // looks that this run's gates have offered
    bool FirstGetWing = false;

    Signal<> Action_PlaySwingLiuXing;  // at both ends of a swing
    Signal<bool> Action_PlayChristmasSnow;

    int Score() const { return m_score; }
    /// These two also show the score on the HUD. Double hair doubles what is added.
    void SetScore(int score);
    void AddScore(int points);
    int HairCount() const { return m_hairCount; }
    void SetHairCount(int count) { m_hairCount = count; }
    void AddHairCount(int count);
    /// Grows the runner's hair by `count`, and sets the score to what that much hair is worth.
    void SetHairLengthAndAddScore(int count);
    void AddStarValue(float value);
    int StarCount() const { return m_starCount; }
    void SetStarCount(int count);
    /// The run's own tally; paying it out is up to the results screen.
    int DiamondCount() const { return m_diamondCount; }
    void SetDiamondCount(int count) { m_diamondCount = count; }

    /// For the prepare screen, as she sets off.
    void StartGame() { LastStartCount = 0; }
    /// Stops the runner, the timers and the music, and opens the pause window.
    void GamePause();
    /// Undoes `GamePause`; closing the window is up to the caller.
    void GameContinue();

    // Power-ups. Whoever switches one on also switches it off; the time kept here only fills its bar.

    bool isSkyMagnet = false;  // the last magnet was picked up on a sky line
    Signal<bool> SwitchDoubleHiarAct;
    Signal<bool> SwitchScrollMulticolor;

    bool IsDoubleHair() const { return m_doubleHair.On; }
    void SetIsDoubleHair(bool on);
    bool IsMagnet() const { return m_magnet.On; }
    void SetIsMagnet(bool on);
    bool IsScrollMulticolor() const { return m_multicolor.On; }
    void SetIsScrollMulticolor(bool on);
    /// In seconds, with the bonus of the equipped looks and today's boosters.
    float PowerUpDuration(EItemAcitveType kind);

    // The bonuses of looks and boosters

    /// Of the equipped outfit, hair style, accessory, skin colour and wings.
    const std::array<LookBonus, 5>& PlayerEqioppedProperty();
    /// To be called when an equipped look changes.
    void ResetPlayerEqioppedProperty() { m_equippedBonuses.reset(); }
    int GetPlayerPropertyCount(EItemPropertyType type);
    int GetNoStorewndQuitHairLength() { return GetPlayerPropertyCount(EItemPropertyType::HairLength); }
    /// Regrows the runner's start hair for the looks that are equipped now.
    void SetPlayerPropertyDic();
    /// The look bonus plus the levels bought today.
    int GetMagnetLevel();
    int GetDoubleHairLevel();
    void AddMagnetLevel();
    void AddDoubleHairLevel();

    // The store and the pop-ups

    /// True when the player has that many diamonds; else offers some for an ad, and runs `afterAd` once that has paid.
    bool IsCanBuy(int needDiamondCount, Callback<> afterAd = nullptr);
    static EStoreType GetStoreTypeById(int id);
    /// Starts a new preview from the equipped looks.
    BonusSums GetPlayerEquippedStoreItemProperty();
    /// Puts a look, if one is given, into the preview in place of its kind's.
    BonusSums GetTempStoreItemProperty(EStoreType type, const LookData* look);
    /// The unit of a slot of `BonusSums`.
    static std::string GetItemPropertyEndwishSymbol(int slot);
    /// The digits ("f80", "ff8800", "ff880080") or the HTML name of a colour; opaque black when they are neither.
    static Color GetColorForHEX(std::string_view hex);

    void PlayerUpLevel(int level);
    /// A locked look that no level has offered yet, or 0.
    static int GetLevelReward();
    /// Opens the reward window through the results screen's pop-up list.
    static void PopReward(const RewardData& reward);
    void TryShowChristmasWnd();
    void JudgePopRateusWnd();

    // Where the song list was left

    bool IsFirstOpenSongListWnd = true;
    float songListWnd_contentAnchorPos = 0;
    float songListWnd_scrollViewSizeHeight = 0;
    int SongListTabNumber = 1;
    int CurrentSceneSongId = 0;

    // The story and the home

    void SetHomeSchedule(int chapter);
    /// True until the chapter has been shown; likewise `GetRoomIsLock` and `GetGuide`.
    bool IsCanShowHoemPage(int chapter) const;
    void SetRoomUnLock(int roomId);
    bool GetRoomIsLock(int roomId) const;
    void SetGuide(int roomId);
    bool GetGuide(int roomId) const;
    void PayForHairCurrency(int count, const std::function<void()>& onPaid, const std::function<void()>& onShort = {});
    bool DecideEnoughHairCurrency(int count) const;
    float GetHairCurrencyRate(int count) const;

    // The background

    int NextBackgroundId = -1;
    int ThisGamePlayedCount = 0;  // results screens since the launch
    bool IsCanChangeRoadBorder = true;

    /// Dresses the scene in that background, or for Christmas, and stores the id.
    void SetSceneByBGId(int backgroundId);
    static int GetPureColorBackGroundId();
    void SetNextBackgroundId();
    /// For each of the first ten fans, when its last sky line closes, in ms; 0 for the rest.
    static std::array<float, 10> GetTime();

    // The ball runner (docs/ball.md); the bodies are in its folder

    static constexpr int RoadHorizontalDis = 8;        // the drop from one road to the next
    static constexpr float RoadAngle = 10;             // of a leaning road
    static constexpr float Slope = 20;                 // of the whole map
    static constexpr float MinLength = 0.125f;         // beats in a unit of road
    static constexpr float kFlyMG = 0.23f;             // upward speed lost each step beyond a ramp
    static constexpr int NextRoadLandTimeOffset = 50;  // ms after a road's start at which the ball lands on it

    bool IsInGame = false;  // to be set before the ball is loaded
    bool HasEndTurnTable = false;
    float EndNoteTime = 0;  // seconds
    int HitSoundPointNum = 0;
    int DieNum = 0;
    Signal<> OnEndGame;

    // In the order of time. The rows belong to the map.
    std::vector<RingData*> AllRingDataLink;
    std::vector<RingData*> SoundPointRingDataLink;  // once for each of a row's sound points
    std::vector<Ref<IObstacle>> ObstacleLink;       // the blocks that have not been passed
    ::DepartData DepartData;

    void ClearDataStartGame();
    /// Loads the ball and its camera, and opens the HUD hidden. It gives up when there is no ball to be had.
    Engine::Routine StartGameIE();
    static void InitVibration();
    static void OpenIngameWnd();
    static void OpenPrepareWnd();
    static void PlayerStart();
    static void StopGame();
    void StopGameAndRevive();
    void StopGameWhileWoodFullHp();
    void OnDie();
    /// The run is won. What follows is up to whoever started it.
    void EndGame() { OnEndGame(); }
    void EndGameReturnSongList();
    void ClearDataEndGame();
    /// Empties the lists above and the flight queue, for a map that is going.
    void ForgetRings();
    void OnHitSoundPointNum();
    void AddDiamond(int num);

    /// In units a second.
    float ForwardSpeed() const;
    /// The road that the ball covers in that time.
    float LengthOf(float milliseconds) const;
    /// From a road's end to the landing on the next.
    float DropLength(const RingData& roadEnd, const RingData& nextRoadStart) const;
    /// What brings a ball down by `height`, from rest, while it travels `distanceZ`.
    float GetGravity(float distanceZ, float height) const;
    static float GetFlyMG(const Rampway&) { return kFlyMG; }
    /// These two queue a simulation that hangs `ts` at the ball's height, `posTime` seconds into a flight or a fall.
    void ComputeAfterRampHeight(float flySpeed, Ref<Object> ts, float posTime, Rampway& rampway);
    void ComputeAirHeight(float distanceZ, float posTime, Ref<Object> ts);
    const std::vector<KavelEventData>& FixesdUpdateActionList() const { return m_physicsStepActionList; }

private:
    struct PowerUp {
        EItemAcitveType Kind;
        bool On = false;
        float Duration = 0;
        float SecondsLeft = 0;
    };

    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void ReadDeveloperKeys();

    void ResetRunState();
    void ClearTrack();
    SongData* ChooseFallbackSong();
    double Doubled(int amount) const;

    void Switch(PowerUp& powerUp, bool on);
    void ShowTimeLeft(const PowerUp& powerUp);

    void ShowIsland(bool shown);

    void OfferRevive();
    Engine::Routine _WaitWoodForward();

    SongData* m_currentSongData = nullptr;
    int m_failedLoads = 0;  // since the last load that ended well
    int m_score = 0;
    int m_hairCount = 0;
    int m_starCount = 0;
    int m_diamondCount = 0;

    PowerUp m_doubleHair{EItemAcitveType::DoubleHair};
    PowerUp m_magnet{EItemAcitveType::Magnet};
    PowerUp m_multicolor{EItemAcitveType::ScrollMulticolor};

    std::optional<std::array<LookBonus, 5>> m_equippedBonuses;
    std::array<LookBonus, 5> m_previewBonuses{};
    std::string m_today;  // the key of the boosters bought; it stays when the day changes during play
    Ref<Object> m_island;
    std::vector<KavelEventData> m_physicsStepActionList;
};
