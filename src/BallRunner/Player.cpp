// The ball's run: its start, its step, its stops and its revival.

#include "BallRunner/Player.h"

#include "BallRunner/BallChannels.h"
#include "BallRunner/CameraMgr.h"
#include "BallRunner/GudingTmp.h"
#include "BallRunner/PlayerActions.h"
#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Road/IRoad.h"
#include "BallRunner/Road/RouteParent.h"
#include "BallRunner/Wood.h"
#include "Data/DataManager.h"
#include "Data/SongData.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Texture.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/InputManager.h"
#include "Framework/Core/SoundManager.h"
#include "Run/GameManager.h"
#include "Screens/Run/IngameWnd.h"

REGISTER_COMPONENT(Player);

namespace {

constexpr float kRewindSeconds = 2;
constexpr float kReviveHeight = 5;
constexpr float kReviveSink = 0.01f;
constexpr float kReviveActionDelay = 1;

/// The last ring before that time at which the ball was rolling on a road; null when there is none.
const RingData* SafeRingBefore(float seconds) {
    // Relies on the rings being linked in order of start time, because the search ends at the
    // first one that is too late. With rolling rings at 3 s and 5 s, an airborne one at 7 s and a
    // limit of 8 s, the result is the one at 5 s.
    const RingData* safe = nullptr;
    for (const RingData* ring : GameManager::Instance().AllRingDataLink) {
        if (RingDataManager::GetStartSeconds(*ring) >= seconds)
            break;
        if (!ring->IsInAir && ring->Type != RingData::kRoadEnd && !ring->IsInRamp && !ring->IsRamp)
            safe = ring;
    }
    return safe;
}

}  // namespace

void Player::Describe(Engine::Fields<Player>& fields) {
    fields.Add("LandEffect", &Player::LandEffect)
        .Add("ExplodEffect", &Player::ExplodEffect)
        .Add("SpeedUpEffect", &Player::SpeedUpEffect)
        .Add("TuoWeiGo", &Player::TuoWeiGo)
        .Add("PlayerAction", &Player::PlayerAction)
        .Add("ChangeColorMats", &Player::ChangeColorMats)
        .Add("ChangeColorNames", &Player::ChangeColorNames)
        .Add("changeColorTextures", &Player::changeColorTextures)
        .Add("DefaultColorIndex", &Player::DefaultColorIndex);
}

void Player::OnFirstFrame() {
    if (TuoWeiGo)
        TuoWeiGo->SetActive(false);
    m_isAutoRun = DataManager::AutoRun;
}

void Player::SetParent(Ref<Object> parent) {
    // The ball keeps its local position, so it lands at the same offset under the new parent; its
    // rotation is then cleared.
    Self().SetParent(std::move(parent), Engine::Keep::LocalPose);
    Self().SetLocalEuler({});
    PlayerMgr::Instance().SetGudingTmpParent();
}

void Player::StartGame() {
    m_forwardSpeed = GameManager::Instance().ForwardSpeed();
    m_playerStart = true;
    // Moving is not switched on here: the ball just falls until a landing does that.
    SetCanFall(true);
    OnChangeDrageSensitive();
}

// m_playerStart stays set, so switching one of the three flags on again is enough to resume.
void Player::Stop() {
    SetCanMove(false);
    SetCanFall(false);
    SetCanFlyUp(false);
    m_delayFallWaitCor.Stop();
}

void Player::EndGame() {
    m_playerStart = false;
    SetCanFall(false);
    m_forwardSpeed = 0;
    m_firstEnterRoad = true;
    OnFallComplete.Clear();
    GameManager::Instance().DepartData.EndGame();
    // Destroys the handlers, so a reference from PlayerTriggerCall must not be kept beyond this
    // point. The next call builds a new handler.
    m_playerTriggerDic.clear();
    m_enterRoadEnd = true;
    m_exitLastRoadBeforeEnterRoadEnd = false;
}

Engine::Routine Player::DelayToWin(float delay) {
    co_await Engine::Seconds(delay);
    GameManager::Instance().EndGame();
}

void Player::SetCanMove(bool canMove) {
    m_canMove = canMove;
    // Stopped in both cases, so a second call with true replaces the waiting routine and cannot
    // start the music twice.
    m_playMusicCor.Stop();
    if (canMove) {
        if (const Ref<Wood> log = PlayerMgr::Instance().Wood)
            log->SetRotate(true);
        m_playMusicCor = StartRoutine(PlayMusic());
    } else {
        SoundManager::Instance().StopMusic();
    }
    Engine::Dispatcher::Send(EMessageType::InputIsEnable, canMove);
}

// Shares the PlayerInAir message with SetCanFlyUp, and each sends just its own flag. When one goes
// off as the other comes on, the one coming on must be set last, or listeners end up with false.
void Player::SetCanFall(bool canFall) {
    m_canFall = canFall;
    Engine::Dispatcher::Send(EMessageType::PlayerInAir, canFall);
}

void Player::SetCanFlyUp(bool canFlyUp) {
    m_canFlyUp = canFlyUp;
    Engine::Dispatcher::Send(EMessageType::PlayerInAir, canFlyUp);
}

bool Player::IsAdvancing() const {
    return m_canMove && !GameManager::Instance().PauseGame;
}

float Player::RestingHeight() const {
    return IRoad::kSurface + Radius;
}

Engine::Routine Player::PlayMusic() {
    // A MusicDelayTime of 200 gives -0.2: the song waits until 0.2 s have passed and starts at its
    // beginning. With -200 it starts at once, 0.2 s in. After a revive at 30 s, 200 starts it at
    // 29.8 s.
    const float delay = -DataManager::MusicDelayTime / 1000.0f;
    co_await Engine::Until([this, delay] { return m_passTime + delay >= 0; });

    const SongData& song = *GameManager::Instance().CurrentSongData();
    if (song.IsDIY())
        SoundManager::Instance().PlayMusicDIY(false, m_passTime + delay);
    else
        SoundManager::Instance().PlayMusic(song.File, m_passTime + delay);
}

void Player::OnChangeDrageSensitive() {
    const float sensitivity = DataManager::DragSensitive;
    // The sensitivity is captured by value, so a changed setting has no effect until this is
    // called again.
    InputManager::Instance().SetDragHandler({this, [this, sensitivity](float drag) { Steer(drag * sensitivity); }});
}

void Player::Steer(float units) {
    if (!GameManager::Instance().PauseGame)
        Self().Translate(Engine::kRight * units);
}

void Player::OnPhysicsStep() {
    if (!m_playerStart || GameManager::Instance().PauseGame)
        return;
    // The flags are read one after another, so a change that Fall makes to the later two takes
    // effect within the same step.
    if (m_canFall)
        Fall();
    if (m_canFlyUp)
        FlyUp();
    if (m_canMove)
        Advance();
}

void Player::Advance() {
    RouteParent::Instance->MoveForward(m_forwardSpeed);
    // Roads and clock move on together, before the checks below, so that those see the time of
    // this step.
    m_passTime += Engine::Time::Delta();
    if (IngameWnd::Exist())
        IngameWnd::Instance()->UpdateProgress(m_passTime / (GameManager::Instance().EndNoteTime * 1000));

    CheckMiss();
    RetireObstacle();
    if (m_isAutoRun)
        AutoRun();
    if (const Ref<Wood> log = PlayerMgr::Instance().Wood)
        log->AddHpPerSecond();
}

// Order matters: Rewind places the ball absolutely and resets clock, speed and roads, and only
// then can the ball be lifted and dropped from rest.
void Player::Revive() {
    PlayerMgr& players = PlayerMgr::Instance();
    Self().SetLocalScale(2 * Radius);
    players.SetActionAndRotator();

    // At 20 s the search covers rings that start before 18 s. If the ball is on road 5 and the
    // ring found lies on road 3, it goes two roads back.
    if (const RingData* ring = SafeRingBefore(m_passTime - kRewindSeconds))
        Rewind(RingDataManager::GetStartSeconds(*ring), m_currentRoadNumber - ring->RoadNumber);
    else
        Rewind(0, 0);
    StartRoutine(RunReviveAction());

    m_fallTime = 0;
    m_gravity = kDropGravity;
    // Has to follow Rewind, which would overwrite the lift.
    Self().Translate(Engine::kUp * kReviveHeight);
    SetCanFall(true);
    // Makes the coming landing count as a first one again.
    m_firstEnterRoad = true;

    if (players.Wood && BallChannels::HasLog()) {
        players.Wood->OnRevive();
        players.Wood->ReduceHp(Wood::kReviveRelief);
    }
}

void Player::Rewind(float passTime, int roadsBack) {
    Engine::Log::Error("lastRoadNumber{}", roadsBack);
    const IRoad& road = *m_currentRoad;
    GudingTmp& marker = *PlayerMgr::Instance().GudingTmp;
    if (roadsBack == 0) {
        marker.LocalPosX = 0;
        CameraMgr::Instance().MoveLeftRightOffset(RoadCenter::Middle, road.RoadCenter);
    } else if (road.LastRoad) {
        CameraMgr::Instance().MoveLeftRightOffset(road.RoadCenter, road.LastRoad->RoadCenter);
    }

    // Measured from the current road's origin, with one RoadHorizontalDis added for each road
    // back. The result goes through world space because the ball's position is local to its own
    // parent.
    const float height = RestingHeight() - kReviveSink + roadsBack * GameManager::RoadHorizontalDis;
    const Vec3 target = Self().Parent()->ToLocal(road.Self().ToWorld({0, height, 0}));
    Self().SetLocalPosition({marker.LocalPosX, target.y, 0});

    // From the clock alone, since a full ramp on the way has changed the speed.
    m_enterEndRamp = false;
    m_forwardSpeed = GameManager::Instance().ForwardSpeed();
    m_passTime = passTime;
    // The ball keeps its depth, so the roads are put where the clock says: a speed of 10 at 18 s
    // gives -180. Speed and time must both be restored before this.
    RouteParent::Instance->Self().SetLocalZ(-m_forwardSpeed * m_passTime);
}

Engine::Routine Player::RunReviveAction() {
    // Taken out before the wait, so this action runs once, and one that is set during the wait is
    // left for the next revive.
    const Callback<> action = std::exchange(m_reviveAction, nullptr);
    co_await Engine::Seconds(kReviveActionDelay);
    action();
}

// Leaves hammers alone and pushes the ball back until it is 0.9 of the touching distance away.
// With both scales at 1 that is 0.9, so a depth of 0.5 moves it back by 0.4.
void Player::CheckObstacleOverlay(const Engine::Collider& collider) {
    const Object& obstacle = collider.Self();
    if (obstacle.Name().find("Ham") != std::string::npos)
        return;
    const float depth = Self().ToLocal(obstacle.Position()).z;
    const float clear = (obstacle.LocalScale().z + Self().LocalScale().z) / 2 * 0.9f;
    if (depth < clear)
        Self().Translate(-Engine::kForward * (clear - depth));
}

// Pushes sideways, away from the collider, whose width is read from its parent. With both widths
// at 1 and the collider 0.3 to the right, the ball moves 0.65 left. At exactly 0 the sign is 0 and
// it stays.
void Player::CheckDepartOverlay(const Engine::Collider& collider) {
    const float x = Self().ToLocal(collider.Self().Position()).x;
    const float clear = (collider.Self().Parent()->LocalScale().x + Self().LocalScale().x) / 2 * 0.95f;
    Self().Translate(-Engine::kRight * glm::sign(x) * (clear - std::abs(x)));
}

Engine::Routine Player::_LoopUp(float endValue) {
    constexpr float kRisePerFrame = 0.01f;
    // Rises in whole steps, one a frame, so it can pass endValue slightly: 0.025 takes three
    // frames and rises 0.03. The duration depends on the frame rate.
    for (float risen = 0; risen < endValue; risen += kRisePerFrame) {
        Self().Translate(Engine::kUp * kRisePerFrame);
        co_await Engine::NextFrame();
    }
}
