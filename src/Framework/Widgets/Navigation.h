#pragma once

#include "Engine/Ui/PointerEvent.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// A page indicator: a row of points, and a bar that moves along them.
class Navigation : public Engine::Component {
public:
    Ref<Object> dragBar;
    float step = 216;  // the bar's travel for each page

    static void Describe(Engine::Fields<Navigation>& fields);

    /// The points are the template's, however many pages there are.
    void InitPoint(int /*pageCount*/) {}
    void Drag(const Engine::PointerEvent& event);
    void EndDragItem(int page);
    /// Dims every point.
    void SetPointAlpha();

private:
    float m_moveDelta = 0;
};

}  // namespace ZorvikFramework
