/*
 * Moves the bar against the pointer during a drag, damped, and then tweens it to the place of the
 * settled page.
 */
#include "Framework/Widgets/Navigation.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Ui/Image.h"

namespace ZorvikFramework {

namespace {

constexpr float kDragDamping = 6;
constexpr float kLeftEdge = -540;
constexpr float kSettleSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(Navigation);

void Navigation::Describe(Engine::Fields<Navigation>& fields) {
    fields.Add("dragBar", &Navigation::dragBar).Add("step", &Navigation::step);
}

void Navigation::Drag(const Engine::PointerEvent& event) {
    // The previous shift is carried over and damped again: two moves of 12 shift the bar by 2,
    // then by 14 / 6, about 2.3.
    m_moveDelta = (m_moveDelta + event.Delta.x) / kDragDamping;
    dragBar->SetLocalX(dragBar->LocalPosition().x - m_moveDelta);
}

// With a step of 216, page 0 puts the bar at -432 and page 1 at -216.
void Navigation::EndDragItem(int page) {
    Engine::Tween::LocalMoveX(dragBar, kLeftEdge + step * (page + 0.5f), kSettleSeconds);
}

void Navigation::SetPointAlpha() {
    for (const Ref<Object>& point : Self().Children())
        point->Require<Engine::Image>().SetColor(Engine::kWhite.WithAlpha(0.5f));
}

}  // namespace ZorvikFramework
