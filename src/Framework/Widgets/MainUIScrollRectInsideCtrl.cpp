/*
 * Waits for the first drag event to show a direction, then forwards the whole drag to the list or
 * the pager, whichever that direction suits. The end of the drag clears the choice and enables
 * both again.
 */
#include "Framework/Widgets/MainUIScrollRectInsideCtrl.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(MainUIScrollRectInsideCtrl);

void MainUIScrollRectInsideCtrl::Describe(Engine::Fields<MainUIScrollRectInsideCtrl>& fields) {
    fields.Add("anotherScrollRect", &MainUIScrollRectInsideCtrl::anotherScrollRect)
        .Add("thisIsUpAndDown", &MainUIScrollRectInsideCtrl::thisIsUpAndDown);
}

void MainUIScrollRectInsideCtrl::OnDrag(const Engine::PointerEvent& event) {
    if (!anotherScrollRect || !anotherScrollRect->UseDrag())
        return;
    if (!m_scrolling) {
        // The begin event is passed on only now, because until this move there was no scroller to
        // give it to.
        ChooseScroller(event.Delta);
        m_scrolling->OnBeginDragInternal(event);
    }
    m_scrolling->OnDragInternal(event);
}

// A first move of (8, 3) is sideways, so with thisIsUpAndDown set it goes to the pager. A tie
// counts as vertical.
void MainUIScrollRectInsideCtrl::ChooseScroller(Vec2 firstMove) {
    const bool isSideways = std::abs(firstMove.x) > std::abs(firstMove.y);
    const bool isForThis = isSideways != thisIsUpAndDown;
    const Ref<ScrollRectBase> own = Self().Require<ScrollRectBase>();
    own->SetEnabled(isForThis);
    anotherScrollRect->SetEnabled(!isForThis);
    m_scrolling = isForThis ? own : anotherScrollRect;
}

void MainUIScrollRectInsideCtrl::OnEndDrag(const Engine::PointerEvent& event) {
    if (!m_scrolling)
        return;
    std::exchange(m_scrolling, nullptr)->OnEndDragInternal(event);
    Self().Require<ScrollRectBase>().SetEnabled(true);
    anotherScrollRect->SetEnabled(true);
}

}  // namespace ZorvikFramework
