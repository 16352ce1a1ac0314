/*
 * Draws a pickup to the runner's head once it lies within a short stretch around her, shrinking it
 * on the way.
 */
#include "Track/Items/ItemMove.h"

#include "Run/GameManager.h"
#include "Run/PlayerController.h"

REGISTER_COMPONENT(ItemMove);

namespace {

constexpr float kReachBehind = 1;
constexpr float kReachAhead = 0.2f;
constexpr float kPullSpeed = 25;
constexpr float kShrinkAbove = 0.65f;
constexpr float kShrinkPerFrame = 0.15f;

}  // namespace

void ItemMove::OnEnable() {
    // A reused pickup must start unpulled and at full size.
    m_isPulled = false;
    Self().SetLocalScale(1);
}

void ItemMove::OnUpdate() {
    const GameManager& game = GameManager::Instance();
    const Ref<PlayerController> player = PlayerController::Instance;
    // Once pulled, a pickup keeps coming even if the magnet runs out.
    if (!player || isSkyItem != game.isSkyMagnet || !(game.IsMagnet() || m_isPulled))
        return;

    const float ahead = Self().Position().z - player->Self().Position().z;
    if (ahead <= -kReachBehind || ahead > kReachAhead)
        return;

    m_isPulled = true;
    // The scale runs 1, 0.85, 0.7, 0.55 and stays there, one step a frame.
    if (Self().LocalScale().x > kShrinkAbove)
        Self().SetLocalScale(Self().LocalScale() - kShrinkPerFrame);
    Self().SetPosition(
        Engine::MoveTowards(Self().Position(), player->GetHeadPoint().Position(), kPullSpeed * Engine::Time::Delta()));
}
