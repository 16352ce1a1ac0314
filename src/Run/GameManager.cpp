// Choosing a song, the run's counters, and the pause.

#include "Run/GameManager.h"

#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Data/RewardDataManager.h"
#include "Data/SongDataManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/UILocalization.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Home/HomeDataManager.h"
#include "Run/CMCameraManager.h"
#include "Run/GameController.h"
#include "Run/GameScene.h"
#include "Run/Hair/Character.h"
#include "Run/Looks/HairManager.h"
#include "Run/PlayerController.h"
#include "Screens/Run/DownloadWnd.h"
#include "Screens/Run/IngameWnd.h"
#include "Screens/Run/PauseWnd.h"
#include "Screens/Run/PrepareWnd.h"
#include "Screens/Run/SettlementWnd.h"
#include "Services/Ads/BeforeAdiWnd.h"
#include "Track/Items/MoveStageController.h"
#include "Track/SpawnItem.h"

REGISTER_COMPONENT(GameManager);

namespace {

constexpr int kFirstSortId = 1;
constexpr int kSawColors = 3;
constexpr int kHighestCount = 9'999'999;  // leaves room for what the results multiply a score by

// An id of 0 means that no song has been stored yet.
Engine::Stored<int> StoredSongId() {
    return Engine::Stored<int>{"CurrentSongData_Id", 0};
}

SongData* FirstSong() {
    return SongDataManager::Instance().GetSongBySortId(kFirstSortId);
}

// The sum is made as a double, so the addition cannot overflow an int. The clamp then sets the
// limits: 9,999,990 plus 20 gives 9,999,999.
int Added(int count, double amount, int lowest) {
    return std::clamp(Engine::ToInt(count + amount), lowest, kHighestCount);
}

// Speed and animation change together, so that she does not run on the spot or glide. The player
// must exist.
void ShowRunning(bool running) {
    PlayerController& player = *PlayerController::Instance;
    player.Player_Speed = running ? PlayerController::kRunSpeed : 0;
    player.PlayerAnimator->SetBool("Run", running);
}

}  // namespace

GameManager::GameManager() : m_today(Engine::DateTime::Now().Format("%Y %B %d")) {}

// Only an imported song is returned from m_currentSongData; any other is looked up by the stored
// id on each call. The result is null when neither that id nor the first place in the order yields
// a song.
SongData* GameManager::CurrentSongData() {
    if (m_currentSongData && m_currentSongData->IsDIY())
        return m_currentSongData;

    const int id = StoredSongId();
    SongData* song = SongDataManager::Instance().GetItem(id);
    if (!song)
        song = FirstSong();
    // With nothing stored, the first song is returned without being marked as playing. A stored id
    // that is not found does mark the first song that stands in for it.
    if (song && id != 0)
        song->IsPlay = true;
    return song;
}

void GameManager::SetCurrentSongData(SongData* song) {
    // The old song is unmarked before the new one is marked, so setting the same song again leaves
    // it marked. The new song must not be null.
    if (m_currentSongData)
        m_currentSongData->IsPlay = false;
    m_currentSongData = song;
    song->IsPlay = true;
    StoredSongId() = song->SongId;
}

void GameManager::InitCurrentSongData(SongData* song) {
    // Refused before anything of the last run is touched.
    if (!song)
        throw Engine::Failure("There is no song to prepare a run of");

    // This lowers CompleteInitMp3, which keeps GameController from feeding the old notes to the
    // builder until InitNoteAndMp3 raises it again.
    ResetRunState();
    if (!DataManager::ThisLaunch->FirstStart)
        GlobalFunc::OpenWnd<DownloadWnd>();
    PrepareWnd::CloseIfOpen();
    SettlementWnd::CloseIfOpen();
    ClearTrack();

    SetCurrentSongData(song);
    Bpm = song->BPM;
    CurrentBpm = song->BPM / 60000;
    // The scene is dressed again on the way into Christmas, within it and on the way out; between
    // two ordinary songs it is left as it is.
    if (IsChirstmasScene || song->IsChristmas()) {
        IsChirstmasScene = song->IsChristmas();
        SetSceneByBGId(DataManager::CurrentSceneId);
    }
    Action_PlayChristmasSnow(IsChirstmasScene);

    // Loading is started only after the old track has been cleared and the new song has become the
    // current one.
    GameScene::Instance->LoadSongData();
    song->SetIsEntered(true);
}

void GameManager::ResetRunState() {
    IsAddHairByAds = false;
    FirstGetWing = false;
    TempSkinIdByRewardDoor = 0;
    CurrntGameSawColorIndex = Engine::Random::Range(0, kSawColors);
    DoorRewardStruct = {};
    // Only the flags are lowered. The seconds left keep their old values, which OnUpdate ignores
    // while a flag is off.
    m_doubleHair.On = m_magnet.On = m_multicolor.On = false;
    CompleteInitMp3 = false;
    ThisTheGameFoundChangeDrop.clear();
    StarValues.clear();
}

// The platform's controller and the finish piece may be absent and are checked for; the game
// controller, the track builder and the camera manager must exist.
void GameManager::ClearTrack() {
    GameController& controller = *GameController::Instance;
    if (const Ref<MoveStageController> platform = controller.MoveStageTrs->Get<MoveStageController>())
        platform->isCanMove = true;
    if (const Ref<Object> finish = SpawnItem::Instance->CurrentRoadFinish)
        finish->Destroy();
    controller.ClearAllDatas();
    controller.ClearSceneItem();
    SpawnItem::Instance->HoleOutDic.clear();
    CMCameraManager::Instance->SetAllCMPos();
    DiamondTotalThisSong = 0;
}

// The new load may fail as well and lead back here, so m_failedLoads remembers how far down the
// fallbacks it has got. When they are used up, only the toast is shown and the loading check
// stopped.
void GameManager::LoadFailAndBack() {
    HintBoxWnd::Show(UILocalization::Name(GlobalFunc::IsFreeDiskSpace() ? "network_failed" : "storage_not_enough"));
    GameScene::Instance->StopCheckLoaded();

    if (SongData* fallback = ChooseFallbackSong()) {
        CurrentSongData()->IsPlay = false;
        InitCurrentSongData(fallback);
    }
}

// With a previous song, the first failure returns it, the second returns the first song, and the
// third returns null and starts the count again. Without one, the first song comes at once and the
// second failure returns null.
SongData* GameManager::ChooseFallbackSong() {
    std::vector<SongData*> fallbacks{LastSongData, FirstSong()};
    std::erase(fallbacks, nullptr);
    if (m_failedLoads < std::ssize(fallbacks))
        return fallbacks[m_failedLoads++];

    m_failedLoads = 0;  // so that the player can still ask for another round
    return nullptr;
}

double GameManager::Doubled(int amount) const {
    // The factor 2.0 makes the product a double, so a large amount does not overflow.
    return IsDoubleHair() ? 2.0 * amount : amount;
}

void GameManager::SetScore(int score) {
    m_score = score;
    if (IngameWnd::Exist())
        IngameWnd::Instance()->UpdateScore(score);
}

void GameManager::AddScore(int points) {
    // Losses are doubled too: with double hair, a score of 8 and -5 points make 8 - 10, which is
    // raised to 0.
    SetScore(Added(m_score, Doubled(points), 0));
}

void GameManager::AddHairCount(int count) {
    // Unlike the score, the hair count may fall below zero.
    m_hairCount = Added(m_hairCount, Doubled(count), -kHighestCount);
}

void GameManager::SetHairLengthAndAddScore(int count) {
    PlayerController::Instance->CharacterSc->ExecuteAddHair(count);
    AddHairCount(count);
    // The score is replaced, not added to, and is not doubled. With double hair, a count of 3 adds
    // 6 in AddHairCount, but the score becomes 3 times SingleHairScore.
    SetScore(count * ConstData::SingleHairScore);
}

// Keeps one entry for star positions that differ only by rounding. The tolerance is a millionth of
// the larger value, so near 0.5 it is 0.0000005. The tiny lower limit is there for two zeros,
// whose tolerance would be 0 and fail the strict comparison.
void GameManager::AddStarValue(float value) {
    const auto isAboutTheSame = [value](float other) {
        const float tolerance = 1e-6f * std::max(std::abs(value), std::abs(other));
        return std::abs(other - value) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
    };
    if (std::ranges::none_of(StarValues, isAboutTheSame))
        StarValues.push_back(value);
}

void GameManager::SetStarCount(int count) {
    m_starCount = count;
    LastStartCount = std::max(LastStartCount, count);
}

void GameManager::GamePause() {
    // IsPlay halts GameController's clock, while PauseGame halts the power-up timers in OnUpdate.
    GameController::Instance->IsPlay = false;
    PauseGame = true;
    ShowRunning(false);
    SoundManager::Instance().PauseMusic();
    GlobalFunc::OpenWnd<PauseWnd>();
}

void GameManager::GameContinue() {
    PauseGame = false;
    GameController::Instance->IsPlay = !IsInGame;  // the hair run stays parked under a ball run
    ShowRunning(!IsInGame);
    SoundManager::Instance().UnPauseMusic();
}

void GameManager::OnAppPause(bool paused) {
    // Coming back to the app does not resume the run; that is left to GameContinue.
    if (!paused) {
        if (BeforeAdiWnd::Exist() && BeforeAdiWnd::Instance()->Visible())
            BeforeAdiWnd::Instance()->CheckPlayAdiAndHide();
        return;
    }
    if (!PlayerController::Instance)
        return;

    const EPlayerState state = PlayerController::Instance->PlayerState();
    // Swinging and surfing pause in any case, plain running only while the HUD exists. In other
    // states the run is left alone.
    const bool riding = state == EPlayerState::Swing || state == EPlayerState::Surfing;
    if (riding || (state == EPlayerState::Run && IngameWnd::Exist()))
        GamePause();
}

void GameManager::OnUpdate() {
    // Read ahead of the pause check, so the keys also work in a paused run.
    ReadDeveloperKeys();
    if (PauseGame)
        return;

    // The loop goes over pointers so that the countdown reaches the members and not copies.
    // Nothing here switches a power-up off at zero.
    for (PowerUp* powerUp : {&m_doubleHair, &m_magnet, &m_multicolor}) {
        if (powerUp->On) {
            powerUp->SecondsLeft -= Engine::Time::Delta();
            ShowTimeLeft(*powerUp);
        }
    }
}

void GameManager::ReadDeveloperKeys() {
    using enum Engine::Key;
    using Engine::Input::DeveloperKeyPressed;

    if (DeveloperKeyPressed(E)) {
        GameLog::Debug("The home has {} pieces of furniture", HomeDataManager::Instance().GetAllItem().size());
        Engine::Scene::Load("Art_Scenes1");
    }
    if (DeveloperKeyPressed(F))
        ++DataManager::PlayerLevel;
    // The keys above work without a run; those below use the controller or the player.
    if (!GameController::Instance || !PlayerController::Instance)
        return;

    if (DeveloperKeyPressed(C)) {
        RewardData diamonds;
        diamonds.reward_type = 1;
        diamonds.reward_id = diamonds.amount = 1000;
        PopReward(diamonds);
    }
    if (DeveloperKeyPressed(A))
        SetIsMagnet(true);
    if (DeveloperKeyPressed(R)) {
        GameController::Instance->ClearPlayerEntity();
        GameController::Instance->CreatePlayer();
        CMCameraManager::Instance->SetRoadCMDeadZoneWidth(0);
        // Closed here because InitCurrentSongData closes the prepare and results windows but not
        // the HUD.
        IngameWnd::CloseIfOpen();
        InitCurrentSongData(CurrentSongData());
    }
    if (DeveloperKeyPressed(W)) {
        SetIsScrollMulticolor(true);
        HairManager::Instance->SetHairColorByScorllEnd(ConstData::ScrollMulticolorHairId, true);
    }
    if (DeveloperKeyPressed(S))
        GlobalFunc::OpenWnd<SettlementWnd>();
}
