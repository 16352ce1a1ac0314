/*
 * Alternates between sliding and resting; an engaged `m_restLeft` means rest, and the direction
 * flips only when it runs out.
 */
#include "Track/Items/MoveStageController.h"

#include "Run/GameManager.h"
#include "Track/SpawnItem.h"

REGISTER_COMPONENT(MoveStageController);

namespace {

constexpr float kSpeed = 1.5f;
constexpr float kRestSeconds = 0.2f;

}  // namespace

void MoveStageController::Init(int width) {
    Width = width;
    m_moveRight = true;
    m_restLeft.reset();
}

void MoveStageController::OnUpdate() {
    if (!isCanMove || GameManager::Instance().PauseGame)
        return;

    if (m_restLeft) {
        *m_restLeft -= Engine::Time::Delta();
        if (*m_restLeft <= 0) {
            m_restLeft.reset();
            m_moveRight = !m_moveRight;
        }
        return;
    }

    // The object marks the leftmost lane, so the right end lies `Width` lanes short of the full
    // count.
    const float end = LaneX(m_moveRight ? kLaneCount - Width : 0);
    const float x = Engine::MoveTowards(Self().LocalPosition().x, end, kSpeed * Engine::Time::Delta());
    Self().SetLocalX(x);
    if (x == end) {
        m_restLeft = kRestSeconds;
        // The coming direction is announced as the rest begins, before `m_moveRight` flips, hence
        // the negation.
        if (SpawnItem::Instance)
            SpawnItem::Instance->SwitchMoveStageMaterialAction(!m_moveRight);
    }
}
