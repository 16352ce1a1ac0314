/*
 * Patrols between the spot where `Init` found the scissors and a point to its left, resting at
 * each end.
 */
#include "Track/Items/ScissorControl.h"

REGISTER_COMPONENT(ScissorControl);

namespace {

constexpr float kSpeed = 1;
constexpr float kRestSeconds = 0.5f;

// The width is the distance between the outer lanes: three lanes give 2, so scissors placed at x =
// 1 patrol down to -1.
float PatrolWidth(EItemType type) {
    switch (type) {
    case EItemType::DoubleTrackScissor: return 1;
    case EItemType::ThreeTrackScissor: return 2;
    case EItemType::FiveTrackScissor: return 4;
    default: return 0;
    }
}

}  // namespace

void ScissorControl::Init() {
    m_rightEnd = Self().LocalPosition().x;
    m_leftEnd = m_rightEnd - PatrolWidth(ScissorType);
    m_goingLeft = true;
    m_rested = 0;
}

void ScissorControl::OnUpdate() {
    // A width of 0 makes both ends equal, and such scissors stand still.
    if (m_leftEnd == m_rightEnd)
        return;

    const float x = Self().LocalPosition().x;
    const float end = m_goingLeft ? m_leftEnd : m_rightEnd;
    if (x != end) {
        Self().SetLocalX(Engine::MoveTowards(x, end, kSpeed * Engine::Time::Delta()));
        return;
    }

    // They turn as the rest begins, so they already face the way back when they set off.
    Self().SetLocalEuler({0, m_goingLeft ? 180 : 0, 0});
    m_rested += Engine::Time::Delta();
    if (m_rested >= kRestSeconds) {
        m_rested = 0;
        m_goingLeft = !m_goingLeft;
    }
}
