/*
 * Runs lanes of rising and sinking blocks by the ball's song clock. When a row is assigned,
 * ObsMove picks the open lane and gives the other lanes random delays. From then on it steps the
 * blocks itself, since they have no update of their own, and destroys itself shortly after its row
 * has passed.
 */
#include "BallRunner/Obstacles/ObsMove.h"

#include "BallRunner/PlayerMgr.h"
#include "BallRunner/Road/ObstacleType.h"
#include "Engine/Core/Random.h"

REGISTER_COMPONENT(ObsMoveBlock);
REGISTER_COMPONENT(ObsMove);

namespace {

constexpr float kSpeed = 1.5f;  // units a second

// Seconds
constexpr float kStayTime = 1.5f;
constexpr float kWakesAhead = 10;
constexpr float kOpensAhead = 6;
constexpr float kAfterlife = 0.9f;

}  // namespace

void ObsMoveBlock::Describe(Engine::Fields<ObsMoveBlock>& fields) {
    fields.Add("OriHeight", &ObsMoveBlock::OriHeight).Add("MoveHeight", &ObsMoveBlock::MoveHeight);
}

// The rest is timed from setting off, so travel counts towards it: a rise of 1.5 units takes 1 s
// and leaves 0.5 s at the top when DelayTime is 0. OriHeight must not exceed MoveHeight, or the
// clamp is undefined.
void ObsMoveBlock::Move() {
    if (CanMove) {
        const float y = Self().LocalPosition().y + m_direction * kSpeed * Engine::Time::Delta();
        Self().SetLocalY(std::clamp(y, OriHeight, MoveHeight));
        if (y >= MoveHeight || y <= OriHeight) {
            m_direction = y >= MoveHeight ? -1 : 1;
            CanMove = false;
        }
    }
    if (!CanMove && m_stayTiming >= kStayTime + DelayTime) {
        m_stayTiming = 0;
        CanMove = true;
    }
    m_stayTiming += Engine::Time::Delta();
}

// Move turns the direction down at the top, so this has to be called every step to hold a block
// there. A resting block still waits out its rest before it rises.
void ObsMoveBlock::ForceMoveUp() {
    m_direction = 1;
    Move();
}

void ObsMove::Describe(Engine::Fields<ObsMove>& fields) {
    fields.Add("Lanes", &ObsMove::Lanes);
}

float ObsMove::GetDelayTime() {
    return Engine::Random::Range(0.5f, 1.5f);
}

void ObsMove::OnSetRingData() {
    m_startTimeSecond = RingDataManager::GetStartSeconds(RingData());
    if (!RingData().LastRingData)
        return;

    // Without a previous row the lane stays empty and the blocks never move. A previous row with
    // no sound point opens lane 0.
    m_openLane = FirstLaneWith(ObstacleType::SoundPoint, *RingData().LastRingData).value_or(0);
    for (int lane = 0; lane < std::ssize(Lanes); ++lane) {
        if (lane == m_openLane)
            continue;
        // Drawn once per lane, so the blocks of a lane rest equally long.
        const float delay = GetDelayTime();
        for (const Ref<ObsMoveBlock>& block : Lanes[lane]) {
            block->DelayTime = delay;
            block->CanMove = false;
        }
    }
}

void ObsMove::OnPhysicsStep() {
    const Ref<Player>& ball = PlayerMgr::Instance().CurrentPlayer;
    if (!ball || !ball->IsAdvancing())
        return;
    // Positive before the row. For a row at 20 s, blocks start at 10 s, the open lane is forced up
    // from 14 s, and the obstacle goes just after 20.9 s.
    const float ahead = m_startTimeSecond - ball->PassTime();
    if (ahead < -kAfterlife)
        return Self().Destroy();
    if (ahead > kWakesAhead || !m_openLane)
        return;

    for (int lane = 0; lane < std::ssize(Lanes); ++lane) {
        for (const Ref<ObsMoveBlock>& block : Lanes[lane])
            lane == m_openLane&& ahead <= kOpensAhead ? block->ForceMoveUp() : block->Move();
    }
}
