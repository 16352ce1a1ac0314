#pragma once

#include "Engine/Ui/ScrollRect.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// A scroll rect whose drags can be switched off, and which can flip through horizontal pages.
class ScrollRectBase : public Engine::ScrollRect {
public:
    bool UsePage = false;
    int Page_Count = 0;
    float SpeedCritical = 20;  // pixels a drag event; a faster swipe flips the page however short it is

    Callback<int> DragPage;  // code chose a page
    Callback<const Engine::PointerEvent&> Drag;
    Callback<int> EndDragItem;  // a drag or code has settled which page comes

    static void Describe(Engine::Fields<ScrollRectBase>& fields);
    static int GetNextPage(int page, bool left) { return left ? page - 1 : page + 1; }

    bool UseDrag() const { return m_useDrag; }
    void SetUseDrag(bool use);

    /// Turns paging on, and lays the children of `grid` out as pages.
    void SetPageGrid(const Object& grid, int count);
    int GetPageCurrentIndex() const { return m_currentPage; }
    /// `onFinish` runs when an animated change has arrived. The current page changes nothing.
    void SetPage(int page, bool animate, Callback<> onFinish = {});

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    /// With paging, a turn of the wheel flips one page, so that the content never rests between two.
    void OnScroll(const Engine::PointerEvent& event) override;
    // The same, whatever `UseDrag` says.
    void OnBeginDragInternal(const Engine::PointerEvent& event);
    void OnDragInternal(const Engine::PointerEvent& event);
    void OnEndDragInternal(const Engine::PointerEvent& event);
    /// Notes where a swipe began, without moving the content.
    void OnBeginDragPage(const Engine::PointerEvent& event);

private:
    void OnUpdate() override;
    /// The next page, or the previous one, if there is such a page; else the current one.
    int NeighbourPage(bool left) const;
    /// The normalised position of the current page.
    float ScrollEndPos() const;

    bool m_useDrag = true;
    bool m_dragging = false;
    bool m_arrived = false;
    int m_currentPage = 0;
    float m_beginDragX = 0;
    float m_dragSpeed = 0;
    Callback<> m_onArrival;
};

}  // namespace ZorvikFramework
