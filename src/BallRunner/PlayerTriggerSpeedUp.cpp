/*
 * Raises the camera, spins the ball faster and plays an effect for a while after a speed gate,
 * then takes these back. OnEnter starts the feeling and launches a routine that first allows the
 * next gate and later ends the effect. Both waits share one clock, which OnEnter sets to 0.
 */
#include "BallRunner/PlayerTriggerSpeedUp.h"

#include "BallRunner/CameraMgr.h"
#include "BallRunner/Obstacles/Obstacles.h"
#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Rotater.h"
#include "BallRunner/Wood.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Core/EMessageType.h"
#include "Run/GameManager.h"
#include "Screens/Run/ReviveWnd.h"

namespace {

// Seconds
constexpr float kStartTime = 1;
constexpr float kCanTriggerTime = 0.8f;
// Counted from the gate, not from the end of the shorter wait: 6.2 seconds after gates count
// again.
constexpr float kLastingTime = 7;
constexpr float kResetTime = 3;

constexpr float kSpin = 2;

}  // namespace

void PlayerTriggerSpeedUp::OnEnter(Engine::Collider& other) {
    if (const Ref<SpeedUp> gate = other.Self().Get<SpeedUp>(); gate && !gate->CanSpeedUp)
        return;
    // A second gate within 0.8 seconds of the last one is logged and otherwise ignored.
    if (!m_canTrigger)
        return Engine::Log::Error("m_canTrigger:{}", m_canTrigger);
    // The old routine ends without a reset, so the effect carries on unbroken. A gate 5 seconds
    // after the first moves the end from 7 to 12 seconds.
    if (m_cor.IsRunning()) {
        Engine::Log::Info("m_Cor Stop");
        m_cor.Stop();
    }

    m_canTrigger = false;
    m_timing = 0;
    CameraMgr::Instance().MoveUp(kStartTime);
    m_cor = Engine::Launch(this, RunOut());

    const PlayerMgr& players = PlayerMgr::Instance();
    if (m_ball.SpeedUpEffect)
        m_ball.SpeedUpEffect->Play();
    if (players.PlayerRotater)
        players.PlayerRotater->AddRotateSpeed(kSpin);
    Engine::Dispatcher::Send(EMessageType::PlayerInAir, true);
    if (players.Wood)
        players.Wood->ReduceHp(Wood::kSpeedUpRelief);
}

Engine::Routine PlayerTriggerSpeedUp::RunOut() {
    co_await WaitUntilTiming(kCanTriggerTime);
    m_canTrigger = true;
    co_await WaitUntilTiming(kLastingTime);
    if (m_ball.SpeedUpEffect)
        Reset();
}

// Frames spent paused add nothing. Once the revive window exists, both waits in RunOut end at
// once, so the effect doesn't run on behind it.
Engine::Routine PlayerTriggerSpeedUp::WaitUntilTiming(float seconds) {
    while (m_timing < seconds && !ReviveWnd::Exist()) {
        co_await Engine::NextFrame();
        if (!GameManager::Instance().PauseGame)
            m_timing += Engine::Time::Delta();
    }
}

void PlayerTriggerSpeedUp::Reset() {
    Engine::Log::Info("_Reset");
    m_ball.SpeedUpEffect->Stop();
    CameraMgr::Instance().MoveReset(kResetTime);
    if (const Ref<Rotater> spin = PlayerMgr::Instance().PlayerRotater)
        spin->ResetRotateSpeed(kResetTime);
    Engine::Dispatcher::Send(EMessageType::PlayerInAir, false);
}
