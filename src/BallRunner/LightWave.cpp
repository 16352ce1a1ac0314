/*
 * Moves the band in step with the ball's speed for a stretch of play time, then parks it hidden
 * behind the marker. A move to a new road waits on m_isMoving, so it cannot pull a running band
 * away.
 */
#include "BallRunner/LightWave.h"

#include "BallRunner/GudingTmp.h"
#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Road/IRoad.h"

REGISTER_COMPONENT(LightWave);

namespace {

constexpr float kParkingDistance = 6;  // behind the guide marker
constexpr float kDepth = 0.29f;        // below it
constexpr std::array kWidthByLanes{0.333f, 0.666f, 1.0f};

Vec3 MarkerPosition() {
    return PlayerMgr::Instance().GudingTmp->Self().LocalPosition();
}

}  // namespace

void LightWave::Show(float deltaTime, float delayTime) {
    SetActive(true);
    const float ratio = deltaTime / delayTime;
    // The band runs at this share of the ball's speed: 3 seconds left over 2 gives 0.5, and 1 over
    // 2 gives 0.5 as well.
    StartRoutine(Run(ratio > 1 ? ratio - 1 : ratio, delayTime));
}

Engine::Routine LightWave::Run(float ratio, float seconds) {
    for (float clock = 0; clock < seconds;) {
        const Ref<Player> ball = PlayerMgr::Instance().CurrentPlayer;
        // The clock counts only while the ball advances, so a stopped ball freezes the band. It
        // also counts as still then, which lets a waiting move go through.
        m_isMoving = ball && ball->IsAdvancing();
        if (m_isMoving) {
            clock += Engine::Time::Delta();
            Self().Translate(Engine::kForward * ball->ForwardSpeed() * ratio * Engine::Time::Delta());
        }
        co_await Engine::NextFrame();
    }
    m_isMoving = false;
    Self().SetLocalPosition(MarkerPosition() - Engine::kForward * kParkingDistance);
    SetActive(false);
}

void LightWave::ChangePosByEnterRoad() {
    // Only the latest road matters, so an earlier wait is given up.
    m_changePosCor.Stop();
    m_changePosCor = Engine::Launch(this, ChangePosWhenStill());
}

Engine::Routine LightWave::ChangePosWhenStill() {
    co_await Engine::Until([this] { return !m_isMoving; });
    if (PlayerMgr::Instance().CurrentPlayer)
        ChangePosImm();
}

void LightWave::ChangePosImm() {
    const IRoad& road = *PlayerMgr::Instance().CurrentPlayer->CurrentRoad();
    Self().SetLocalPosition(MarkerPosition());
    Self().Translate(-Engine::kUp * kDepth);
    Self().SetLocalRotation(road.Self().LocalRotation());
    // Two lanes give a width of 0.666, and counts above kLaneCount use its entry. A count of 0
    // would index before the array, so the width is left alone.
    if (road.RoadCnt > 0)
        Self().SetLocalScale({kWidthByLanes[std::min(road.RoadCnt, kLaneCount) - 1], 1, 1});
}
