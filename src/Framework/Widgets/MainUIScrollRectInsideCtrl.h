#pragma once

#include "Framework/Widgets/ScrollRectBase.h"

namespace ZorvikFramework {

/// Sits on a list inside a pager, and gives each drag to one of the two by the way it starts.
class MainUIScrollRectInsideCtrl : public Engine::Component, public Engine::DragHandler, public Engine::PressHandler {
public:
    Ref<ScrollRectBase> anotherScrollRect;  // the pager
    bool thisIsUpAndDown = true;
    Callback<> Event_OnClick;

    static void Describe(Engine::Fields<MainUIScrollRectInsideCtrl>& fields);

    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent&) override { Event_OnClick(); }

private:
    void ChooseScroller(Vec2 firstMove);

    Ref<ScrollRectBase> m_scrolling;  // the other one is disabled meanwhile
};

}  // namespace ZorvikFramework
