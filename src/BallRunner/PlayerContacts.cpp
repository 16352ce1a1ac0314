// What each tag means to the ball.

#include "BallRunner/Player.h"

#include "BallRunner/CameraMgr.h"
#include "BallRunner/LightWave.h"
#include "BallRunner/Obstacles/ChangeColorShow.h"
#include "BallRunner/Obstacles/Obstacles.h"
#include "BallRunner/Obstacles/Turntable.h"
#include "BallRunner/PlayerMgr.h"
#include "BallRunner/PlayerTriggerSpeedUp.h"
#include "BallRunner/PlayerTriggers.h"
#include "BallRunner/Road/IRoad.h"
#include "BallRunner/Road/RoadMarkers.h"
#include "Data/DataManager.h"
#include "Data/ObjectTagType.h"
#include "Data/SoundTagType.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Core/SoundManager.h"
#include "Framework/Core/Vibration.h"
#include "Run/GameManager.h"

namespace {

using Tag = ObjectTagType;

// Seconds
constexpr float kFanWinDelay = 1.2f;
constexpr float kCentreChangeLock = 1.5f;

// Moves the camera when the following road has another centre. A missing road, a last road or an
// equal centre leaves it alone.
void MoveCameraOn(const Ref<IRoad>& from, float lockSeconds) {
    if (from && from->NextRoad && from->NextRoad->RoadCenter != from->RoadCenter)
        CameraMgr::Instance().MoveLeftRightOffset(from->RoadCenter, from->NextRoad->RoadCenter, lockSeconds);
}

}  // namespace

// Gives each trigger type a member function of the same signature, so that the table in
// OnContactBegin can hold triggers and plain handlers side by side.
template <class T>
void Player::Enter(Engine::Collider& other) {
    PlayerTriggerCall<T>().OnEnter(other);
}

/// Two things that are hit at once are one death, and before its first road the ball has nowhere to be revived.
template <class T>
void Player::Crash(Engine::Collider& other) {
    // The auto-run steers by sound points and takes no notice of obstacles, so it has to pass
    // through them unharmed.
    if (!m_isAutoRun && !IsStopped() && m_currentRoad)
        Enter<T>(other);
}

// Looks the tag up in a table that is built on the first call. Fans are matched by the start of
// their tag and therefore can't be in the table. A tag without an answer is ignored, as is every
// contact before the start.
void Player::OnContactBegin(Engine::Collider& other) {
    static const std::map<std::string_view, void (Player::*)(Engine::Collider&)> kAnswers{
        {Tag::Road, &Player::OnEnterRoad},
        {Tag::Ramp, &Player::OnEnterRamp},
        {Tag::SoundPoint, &Player::OnEnterSoundPoint},
        {Tag::Obstacle, &Player::Crash<PlayerTriggerObstacle>},
        {Tag::HamB, &Player::Crash<PlayerTriggerObstacle>},
        {Tag::Depart, &Player::Crash<PlayerTriggerDepart>},
        {Tag::Ham, &Player::Enter<PlayerTriggerHam>},
        {Tag::DepartFront, &Player::Enter<PlayerTriggerDepartFront>},
        {Tag::DepartEnd, &Player::Enter<PlayerTriggerDepartEnd>},
        {Tag::SpeedUp, &Player::Enter<PlayerTriggerSpeedUp>},
        {Tag::ChangeColor, &Player::Enter<PlayerTriggerChangeColor>},
        {Tag::ChangeColorShow, &Player::OnEnterColorShow},
        {Tag::UnFallTurtable, &Player::OnMissTurntable},
        {Tag::RoadFall, &Player::OnEnterRoadFall},
        {Tag::ObsStar, &Player::OnEnterStar},
        {Tag::TutorialArrow, &Player::OnEnterArrow},
        {Tag::uvMoverStart, &Player::OnEnterWaveStart},
        {Tag::RoadEnd, &Player::OnEnterRoadEnd},
    };
    if (!m_playerStart)
        return;
    const std::string& tag = other.Self().Tag();
    if (tag.starts_with("TurntableFan"))
        OnEnterFan(other);
    else if (const auto answer = kAnswers.find(tag); answer != kAnswers.end())
        (this->*answer->second)(other);
}

// m_canFlyUp decides which exit counts. Touching a ramp sets it, so leaving the road beneath
// during the take-off doesn't start a fall, and a ramp left without a flight does nothing.
void Player::OnContactEnd(Engine::Collider& other) {
    const std::string& tag = other.Self().Tag();
    if (tag == Tag::Road && !m_canFlyUp)
        OnExitRoad(other);
    else if (tag == Tag::Ramp && m_canFlyUp)
        OnExitRamp();
    else if (tag == Tag::Ham)
        PlayerTriggerCall<PlayerTriggerHam>().OnExit(other);
}

void Player::OnEnterColorShow(Engine::Collider& gate) {
    Vibration::Vibrate(DataManager::Vibrate_Time_Fierce);
    gate.Self().Require<ChangeColorShow>().SetColor();
}

void Player::OnEnterFan(Engine::Collider& contact) {
    // The ball can touch two neighbouring fans. The first one sets the multiplier, and later ones
    // return here.
    if (std::exchange(m_isEnterTurntableFan, true))
        return;
    Stop();
    TurntableFan& fan = contact.Self().Require<TurntableFan>();
    fan.Play();
    GameManager::Instance().ScoreMul = fan.Mul;
    Turntable::Instance->StopRotate();
    SoundManager::Instance().PlaySound(SoundTagType::HitTurntable);
    StartRoutine(DelayToWin(kFanWinDelay));
}

// Still a win, but with the plain multiplier of 1.
void Player::OnMissTurntable(Engine::Collider&) {
    Stop();
    GameManager::Instance().ScoreMul = 1;
    StartRoutine(DelayToWin(kWinDelay));
}

void Player::OnEnterRoadFall(Engine::Collider& gap) {
    if (IsStopped())
        return;
    GameManager& game = GameManager::Instance();
    Stop();
    // The ball may have been over another road when it dropped, so the gap itself says which road
    // it belongs to.
    m_currentRoad = gap.Self().Require<RoadFall>().Road;
    m_currentRoadNumber = m_currentRoad->Number;

    // On the last road of a run without a turntable there is nothing left to reach, so falling off
    // it wins. Anywhere else it is a failure with a chance to revive.
    if (m_currentRoad->NextRoad || game.HasEndTurnTable) {
        game.StopGameAndRevive();
        // A gap that stayed enabled could catch the revived ball again. The revive action turns it
        // back on, and holds it by reference, so the gap must still exist then.
        gap.SetEnabled(false);
        m_reviveAction = {gap, [&gap] { gap.SetEnabled(true); }};
    } else {
        StartRoutine(DelayToWin(kWinDelay));
    }
    // Here the ball left the road first and touched the end marker afterwards, which sent the
    // camera on towards the next centre. Going from LastRoad to its successor, with a lock of 0,
    // brings it back.
    if (m_exitLastRoadBeforeEnterRoadEnd && m_enterRoadEnd)
        MoveCameraOn(m_currentRoad->LastRoad, 0);
}

void Player::OnEnterStar(Engine::Collider& star) {
    star.Self().SetActive(false);
    if (ExplodEffect)
        ExplodEffect->Play();
    Vibration::Vibrate(DataManager::Vibrate_Time_Fierce);
}

void Player::OnEnterArrow(Engine::Collider& arrow) {
    arrow.Self().SetActive(false);
}

void Player::OnEnterWaveStart(Engine::Collider& marker) {
    if (const Ref<LightWave> wave = PlayerMgr::Instance().LightWave; wave && m_currentRoad) {
        // The wave gets the time left until the road's end ring: with that ring at 42 s and the
        // song at 40 s, 2 seconds.
        wave->Show(RingDataManager::GetStartSeconds(*m_currentRoad->EndRoadRingData) - m_passTime,
                   marker.Self().Require<UvMoverStart>().delayTime);
    }
}

// The flag outlasts this contact. OnExitRoad reads it to drop the ball without grace, and Land to
// play the landing effect.
void Player::OnEnterRoadEnd(Engine::Collider&) {
    m_enterRoadEnd = true;
    MoveCameraOn(m_currentRoad, kCentreChangeLock);
}
