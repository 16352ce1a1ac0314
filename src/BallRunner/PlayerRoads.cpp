// How the ball lands on roads, falls between them and flies off ramps.

#include "BallRunner/Player.h"

#include "BallRunner/BallHud.h"
#include "BallRunner/GudingTmp.h"
#include "BallRunner/LightWave.h"
#include "BallRunner/Obstacles/Obstacles.h"
#include "BallRunner/PlayerActions.h"
#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Road/IRoad.h"
#include "BallRunner/Rotater.h"
#include "BallRunner/Wood.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/InputManager.h"
#include "Run/GameManager.h"
#include "Screens/Run/IngameWnd.h"

namespace {

constexpr float kSpinInAir = 0.68f;
constexpr float kTrailDelay = 0.1f;
constexpr float kFallGrace = 0.3f;  // seconds in which a ball that has slipped off the side may steer back
constexpr float kLastFlightSpeed = 26.666668f;
constexpr float kLiftShare = 0.95f;
constexpr float kLeastLift = 0.01f;

void SetSpin(float factor) {
    if (const Ref<Rotater> spin = PlayerMgr::Instance().PlayerRotater)
        spin->AddRotateSpeed(factor);
}

}  // namespace

// The trail and the ball's action go together: both are on while it rolls and off while it is in
// the air.
void Player::SetOnRoad(bool onRoad) {
    if (TuoWeiGo)
        TuoWeiGo->SetActive(onRoad);
    if (PlayerAction)
        PlayerAction->SetCanAction(onRoad);
}

void Player::OnEnterRoad(Engine::Collider& surface) {
    const Ref<IRoad> road = surface.Self().GetAbove<IRoad>();
    if (!road)
        return;  // the hair run's track has this tag too

    PlayerMgr& players = PlayerMgr::Instance();
    SetOnRoad(true);
    SetSpin(1);
    // Contact with the next road can begin before the old one ends, and that late exit hides the
    // trail again. This second look puts it right, unless the ball is flying or falling by then.
    if (TuoWeiGo)
        Engine::Delay(TuoWeiGo, kTrailDelay, [this] { TuoWeiGo->SetActive(!m_canFlyUp && !m_canFall); });
    // Land compares road numbers and CheckRoadOverlay measures against the road, so the road and
    // the ball's tilt are settled before either runs.
    m_currentRoad = road;
    m_currentRoadNumber = road->Number;
    Self().SetLocalEuler({0, 0, road->Angle});

    Land();
    if (!m_enterEndRamp)
        CheckRoadOverlay(road->Self());
    if (!road->NextRoad)
        GotoEndRoad();
    // Back on a road within the grace time, the ball must not start to fall after all.
    m_delayFallWaitCor.Stop();

    // The wave goes where the marker is, so the marker comes first.
    players.GudingTmp->OnPlayerEnterRoad();
    if (players.LightWave)
        players.LightWave->ChangePosByEnterRoad();
}

void Player::Land() {
    m_flight.Speed = m_flight.DownForce = 0;
    // Reads both flags before the lines below clear them. A ball that merely slipped off the side
    // and steered back lands without the effect.
    if (LandEffect && (m_canFlyUp || m_enterRoadEnd))
        LandEffect->Play();
    SetCanFall(false);
    if (!m_enterEndRamp)
        SetCanFlyUp(false);

    // Going from road 4 to road 5 clears the flag. Coming back to road 4 keeps it, because that
    // road's end marker is already behind the ball.
    if (m_lastExitRoad && m_lastExitRoad->Number < m_currentRoadNumber)
        m_enterRoadEnd = false;
    m_exitLastRoadBeforeEnterRoadEnd = false;
    OnFallComplete();
    if (std::exchange(m_firstEnterRoad, false))
        SetCanMove(true);
}

// Lifts a ball that has sunk into the road by most of the missing height. With a resting height of
// 0.5 and the ball at 0.3, it rises 0.19. A ball above its resting height gives a negative lift
// and stays put.
void Player::CheckRoadOverlay(const Object& road) {
    const float lift = (RestingHeight() - road.ToLocal(Self().Position()).y) * kLiftShare;
    if (lift >= kLeastLift)
        Self().Translate(Engine::kUp * lift);
}

void Player::GotoEndRoad() {
    if (IngameWnd::Exist())
        InputManager::Instance().SetDragHandler({this, [this] { OnChangeDrageSensitive(); }});
    // With a turntable the win comes from touching a fan or missing the wheel, so steering stays
    // on. Otherwise reaching this road is enough.
    if (!GameManager::Instance().HasEndTurnTable) {
        StartRoutine(DelayToWin(kWinDelay));
        Engine::Dispatcher::Send(EMessageType::InputIsEnable, false);
    }
}

void Player::OnExitRoad(Engine::Collider& surface) {
    const Ref<IRoad> road = surface.Self().GetAbove<IRoad>();
    if (!road)
        return;

    SetOnRoad(false);
    SetSpin(kSpinInAir);
    m_lastExitRoad = road;
    Self().SetLocalEuler({});
    if (road->NextRoad) {
        const GameManager& game = GameManager::Instance();
        m_fallTime = 0;
        // Fits the fall to the drop between this road's last ring and the next road's first one,
        // so it is worked out anew at each exit.
        m_gravity = game.GetGravity(game.DropLength(*road->EndRoadRingData, *road->NextRoad->FirstRoadRingData),
                                    GameManager::RoadHorizontalDis);
        // Remembers that the ball left before the end marker. OnEnterRoadFall needs this, and
        // landing clears it.
        m_exitLastRoadBeforeEnterRoadEnd |= !m_enterRoadEnd;
    }

    m_delayFallWaitCor.Stop();
    if (IsStopped())
        return;  // pushed off by what stopped it
    // Past the end marker there is no road to steer back to, so the fall begins at once. Before
    // it, landing on a road or touching a ramp in time cancels the delayed fall.
    if (m_enterRoadEnd)
        SetCanFall(true);
    else
        m_delayFallWaitCor = Engine::Delay(this, kFallGrace, [this] { SetCanFall(true); });
}

// The speed grows with the time fallen. With a gravity of 20 and steps of 0.1 s, the ball drops
// 0.2, then 0.4, then 0.6.
void Player::Fall() {
    m_fallTime += Engine::Time::Delta();
    Self().Translate(-Engine::kUp * m_fallTime * m_gravity * Engine::Time::Delta());
}

void Player::OnEnterRamp(Engine::Collider& contact) {
    if (m_firstEnterRoad)
        return;  // dropped onto it with the roads standing still, the ball would bounce there for ever

    Rampway& ramp = *contact.Self().GetAbove<Rampway>();
    SetOnRoad(false);
    SetCanFall(false);
    m_delayFallWaitCor.Stop();
    SetCanFlyUp(true);
    // The last flight changes m_forwardSpeed, from which FlySpeed is worked out below, so it must
    // begin first.
    if (ramp.RampType == ObstacleType::RampFull)
        BeginLastFlight();

    if (ramp.RingData().EndTime == 0)
        Engine::Log::Error("坡道结束点为0，检查点文件！");
    // Members not named here return to their defaults, so no time or gravity from an earlier
    // flight is carried over.
    m_flight = {.Ramp = ramp, .Speed = ramp.FlySpeed(m_forwardSpeed), .RisingSeconds = ramp.RisingSeconds()};
    if (const Ref<Wood> log = PlayerMgr::Instance().Wood; log && ramp.RampType != ObstacleType::RampFullStart)
        log->ReduceHp(Wood::kRampRelief);
}

void Player::BeginLastFlight() {
    OnChangeDrageSensitive();
    BallHud::ClearForFinish();
    m_forwardSpeed = kLastFlightSpeed;
    if (const Ref<Wood> log = PlayerMgr::Instance().Wood)
        log->IsGoForward = true;
    // From here on Land no longer ends the flight, and OnEnterRoad no longer lifts the ball out of
    // the road.
    m_enterEndRamp = true;
}

// Until now the down force was 0 and the climb kept its speed. From here FlyUp slows it.
void Player::OnExitRamp() {
    SetSpin(kSpinInAir);
    m_flight.DownForce = GameManager::kFlyMG;
}

// Rises for RisingSeconds, then descends with a speed that grows from 0. The climbing speed stops
// at 0, so the first part can't turn into a descent.
void Player::FlyUp() {
    const float step = Engine::Time::Delta();
    m_flight.Time += step;
    if (m_flight.Time < m_flight.RisingSeconds) {
        Self().Translate(Engine::kUp * m_flight.Speed * step);
        m_flight.Speed = std::max(m_flight.Speed - m_flight.DownForce, 0.0f);
        return;
    }
    // Taking the ramp out of the flight makes this happen once, on the first step down. Later
    // steps use the stored gravity.
    if (const Ref<Rampway> ramp = std::exchange(m_flight.Ramp, nullptr))
        m_flight.Gravity = ramp->FlyGravity;
    m_flight.DownTime += step;
    Self().Translate(-Engine::kUp * m_flight.DownTime * m_flight.Gravity * step);
}
