/*
 * Turns contacts of the ball into a failed run, a camera move, a parted wall, a new colour theme
 * or a bend in the world. Most handlers pass the work straight to a shared manager. The bend is
 * held in render settings with one value per axis: contacts tween its strength, while the routines
 * shift its offset frame by frame as the song goes on.
 */
#include "BallRunner/PlayerTriggers.h"

#include "BallRunner/CameraMgr.h"
#include "BallRunner/ModifyColorManager.h"
#include "BallRunner/Player.h"
#include "BallRunner/Road/RoadMarkers.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/RenderSettings.h"
#include "Run/GameManager.h"

namespace {

constexpr float kCameraResetSeconds = 1.3f;

// Index into the bend, its offset and m_bend alike.
constexpr int kSideways = 0;
constexpr int kUpwards = 1;
constexpr float kSidewaysBend = 1;
constexpr float kUpwardsBend = 2;
constexpr float kBendSeconds = 8;
constexpr float kFarthestBend = 120;

}  // namespace

void PlayerTriggerObstacle::OnEnter(Engine::Collider& other) {
    GameManager::Instance().StopGameAndRevive();
    m_ball.CheckObstacleOverlay(other);
}

void PlayerTriggerDepart::OnEnter(Engine::Collider&) {
    GameManager::Instance().StopGameAndRevive();
}

void PlayerTriggerDepartFront::OnEnter(Engine::Collider& other) {
    // The camera goes down for the first unit of wall alone, since the flag stays set. Every unit
    // is still split.
    if (!std::exchange(m_isCamMoveDown, true))
        CameraMgr::Instance().MoveDown();
    GameManager::Instance().DepartData.SplitNext();
    // A marker switched off can't split a second unit.
    other.Self().SetActive(false);
}

void PlayerTriggerDepartEnd::OnEnter(Engine::Collider&) {
    CameraMgr::Instance().MoveReset(kCameraResetSeconds);
}

void PlayerTriggerHam::OnEnter(Engine::Collider&) {
    CameraMgr::Instance().MoveDown();
}

void PlayerTriggerHam::OnExit(Engine::Collider&) {
    CameraMgr::Instance().MoveReset(kCameraResetSeconds);
}

void PlayerTriggerChangeColor::OnEnter(Engine::Collider&) {
    ModifyColorManager& themes = *ModifyColorManager::Instance;
    themes.SetColor(ModifyColorManager::CalColorNoUse(themes.LastColorIndex()));
}

// A marker may name several directions. Left with Up bends both axes, and Left with Right adds up
// to no change.
void PlayerTriggerCurvedStart::OnEnter(Engine::Collider& other) {
    for (const RoadDirection direction : other.Self().Require<CurvedStart>().RoadDirectionList) {
        switch (direction) {
        case RoadDirection::Left: Bend(kSideways, kSidewaysBend); break;
        case RoadDirection::Right: Bend(kSideways, -kSidewaysBend); break;
        case RoadDirection::Up: Bend(kUpwards, kUpwardsBend); break;
        case RoadDirection::Down: Bend(kUpwards, -kUpwardsBend); break;
        case RoadDirection::None: break;
        }
    }
}

void PlayerTriggerCurvedStart::Bend(int axis, float amount) {
    float& shown = Engine::RenderSettings::Current().Bend[axis];
    // Adds to the goal, not to the bend shown, which may be halfway through a tween. With 0.4
    // shown on the way to 1, another Left aims for 2 and not 1.4.
    m_bend[axis] += amount;
    Engine::Tween::Value(this, shown, m_bend[axis], kBendSeconds, [&shown](float bend) { shown = bend; });
}

Engine::Routine PlayerTriggerCurvedStart::LoopLeftRight(float endTime) {
    co_await DrawIn(kSideways);
    co_await Engine::Until([this, endTime] { return m_ball.PassTime() >= endTime; });

    // Taken after the wait, so the bend recedes slowly at first and then faster.
    const float since = m_ball.PassTime();
    for (float& offset = Engine::RenderSettings::Current().BendOffset[kSideways]; offset < kFarthestBend;) {
        offset += TravelSince(since);
        co_await Engine::NextFrame();
    }
}

// Has no second part: the upward bend is drawn in and stays.
Engine::Routine PlayerTriggerCurvedStart::LoopUpDown() {
    return DrawIn(kUpwards);
}

// Ends once the offset is 0 or less, so the last step may carry it slightly below. An offset that
// starts there isn't moved.
Engine::Routine PlayerTriggerCurvedStart::DrawIn(int axis) {
    for (float& offset = Engine::RenderSettings::Current().BendOffset[axis]; offset > 0;) {
        offset -= TravelSince(0);
        co_await Engine::NextFrame();
    }
}

// Grows with the time since `passTime`, which makes the offset speed up. At a speed of 10 with
// frames of 0.02 s, it is 0.4 after 2 seconds and 0.8 after 4.
float PlayerTriggerCurvedStart::TravelSince(float passTime) const {
    return (m_ball.PassTime() - passTime) * m_ball.ForwardSpeed() * Engine::Time::Delta();
}
