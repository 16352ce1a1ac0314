// The course of a ball run: loading, starting, stopping and clearing away.

#include "Run/GameManager.h"

#include "BallRunner/BallChannels.h"
#include "BallRunner/BallHud.h"
#include "BallRunner/CMCamera.h"
#include "BallRunner/CameraMgr.h"
#include "BallRunner/ModifyColorManager.h"
#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Road/RoadManager.h"
#include "BallRunner/Wood.h"
#include "Data/ActorDataManager.h"
#include "Data/DataManager.h"
#include "Engine/Core/Dispatcher.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/Vibration.h"
#include "Run/GameScene.h"
#include "Screens/Menu/SongListWnd.h"
#include "Screens/Run/IngameWnd.h"
#include "Screens/Run/PauseWnd.h"
#include "Screens/Run/PrepareWnd.h"
#include "Screens/Run/ReviveWnd.h"
#include "Screens/Run/TutorialWnd.h"
#include "Screens/Run/TutorialWoodWnd.h"

namespace {

constexpr int kDeathPenalty = 100;
constexpr int kSoundPointScore = 8;
constexpr int kLogTutorialRun = 2;  // finished runs

// Does nothing without a camera, so the end of a run can call it even if none was loaded.
void SetCameraOffsetFree(bool free) {
    if (const Ref<CMCamera> camera = CameraMgr::Instance().CmCamera())
        camera->CanMoveOffset = free;
}

}  // namespace

// The ball has to be there before the camera, because attaching the shot looks for CurrentPlayer.
// The HUD window comes last, so a start that fails leaves none open.
Engine::Routine GameManager::StartGameIE() {
    PlayerMgr& players = PlayerMgr::Instance();
    players.LoadPlayer(ActorDataManager::Instance().PlayerIdInUse());
    co_await players.Loading();
    if (!players.CurrentPlayer) {
        Engine::Log::Error("There is no ball to start a run with");
        co_return;
    }

    ModifyColorManager::Instance->SetColor(0);
    // Reads the two obstacle slots of the theme manager without a test, so their parts must have
    // registered by now.
    ModifyColorManager::Instance->InitObsBlockColor(0);
    CameraMgr::Instance().LoadCMCamera();
    // A camera kept from before has set LoadComplete already; a fresh one needs at least a frame.
    co_await Engine::Until([] { return CameraMgr::Instance().LoadComplete; });

    InitVibration();
    OpenIngameWnd();
}

void GameManager::InitVibration() {
    Vibration::Init();
    // The setting is read whenever the predicate is asked, so a change in the middle of a run
    // counts at once.
    Vibration::enabled = [] { return static_cast<bool>(DataManager::IsVibrate); };
}

void GameManager::OpenIngameWnd() {
    // Opened hidden, so that the window exists before PlayerStart shows it.
    GlobalFunc::OpenWnd<IngameWnd>()->Hide();
}

// At most one tutorial opens, and the first start goes before the log. The log's tutorial comes at
// exactly two finished runs, the count from which HasLog holds, and not again at three.
void GameManager::OpenPrepareWnd() {
    GlobalFunc::OpenWnd<PrepareWnd>();
    if (DataManager::IsFirstStart)
        GlobalFunc::OpenWnd<TutorialWnd>();
    else if (DataManager::OpenSettlementWndTimes == kLogTutorialRun && BallChannels::IsLogChannel())
        GlobalFunc::OpenWnd<TutorialWoodWnd>();
}

void GameManager::PlayerStart() {
    if (IngameWnd::Exist())
        IngameWnd::Instance()->Show();
    PlayerMgr::Instance().CurrentPlayer->StartGame();
    SetCameraOffsetFree(true);
}

void GameManager::StopGame() {
    PlayerMgr::Instance().CurrentPlayer->Stop();
}

// The revive offer comes at once here; a death by the log goes through StopGameWhileWoodFullHp and
// waits for the log's move first.
void GameManager::StopGameAndRevive() {
    StopGame();
    OfferRevive();
}

void GameManager::OfferRevive() {
    ReviveWnd::Instance()->Open();
    OnDie();
}

// A score of 250 drops to 150 and 101 to 1, but 100 or less stays whole, so the penalty never
// takes it to zero or below. The HUD receives the new total, not the loss, and the death counts
// either way.
void GameManager::OnDie() {
    if (m_score > kDeathPenalty)
        m_score -= kDeathPenalty;
    if (IngameWnd::Exist())
        IngameWnd::Instance()->ReduceScore(m_score);
    ++DieNum;
}

// The pause button stays hidden until the log has finished its move. The routine shows it again
// only after its wait, so hiding it after the launch is not undone early. Both the ball and the
// log must exist.
void GameManager::StopGameWhileWoodFullHp() {
    StopGame();
    Engine::Launch(PlayerMgr::Instance().CurrentPlayer, _WaitWoodForward());
    BallHud::ShowPauseButton(false);
}

Engine::Routine GameManager::_WaitWoodForward() {
    PlayerMgr::Instance().Wood->GoForward();
    co_await Engine::Seconds(Wood::kForwardSeconds);
    BallHud::ShowPauseButton(true);
    OfferRevive();
}

void GameManager::EndGameReturnSongList() {
    ClearDataEndGame();
    GlobalFunc::OpenWnd<SongListWnd>();
}

void GameManager::ClearDataStartGame() {
    m_score = m_diamondCount = m_starCount = DieNum = 0;
    ScoreMul = 1;
}

// Ends the ball and the roads before the scene is unloaded, while their objects still stand. Ball,
// camera and themes are tested for, so an end that comes before they were loaded passes them by.
void GameManager::ClearDataEndGame() {
    IsInGame = false;
    SongNoteAsset.clear();
    IngameWnd::CloseIfOpen();
    PauseWnd::CloseIfOpen();
    SetCameraOffsetFree(false);
    if (const Ref<Player> ball = PlayerMgr::Instance().CurrentPlayer)
        ball->EndGame();
    RoadManager::Instance().EndGame();
    Engine::Dispatcher::Send(EMessageType::InputIsEnable, false);

    GameScene::UnloadActiveScene();

    StarValues.clear();
    HitSoundPointNum = 0;
    PauseGame = false;
    if (const Ref<ModifyColorManager> themes = ModifyColorManager::Instance) {
        // Theme 0 is also the one StartGameIE paints, so the first colour show of the next run is
        // picked against the theme that is on screen.
        themes->LastColorIndexInChangeColorShow = 0;
        themes->ChangeColorByChangeColorShow = false;
    }
}

// Unfinished flights go with the rings they were made for. Never call this from inside a flight's
// step, since OnPhysicsStep is walking that list.
void GameManager::ForgetRings() {
    SoundPointRingDataLink.clear();
    AllRingDataLink.clear();
    ObstacleLink.clear();
    DepartData.EndGame();
    m_physicsStepActionList.clear();
}

void GameManager::OnHitSoundPointNum() {
    AddScore(kSoundPointScore);
    AddDiamond(1);
}

// The count is kept even when no HUD is there to show it.
void GameManager::AddDiamond(int num) {
    SetDiamondCount(DiamondCount() + num);
    if (IngameWnd::Exist())
        IngameWnd::Instance()->UpdateDiamond(DiamondCount());
}
