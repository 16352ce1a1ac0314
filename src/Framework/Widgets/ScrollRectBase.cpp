/*
 * Adds horizontal paging to a scroll rect. A drag, the wheel or SetPage picks the current page,
 * and OnUpdate then eases the content to that page's normalised position, unless a drag is going
 * on or it has already arrived. The public drag handlers obey UseDrag, while the Internal ones do
 * the work and can be called directly by another component.
 */
#include "Framework/Widgets/ScrollRectBase.h"

namespace ZorvikFramework {

namespace {

constexpr float kFlipDistance = 400;  // pixels; a longer drag flips the page however slow it is
constexpr float kEaseRate = 15;       // a second
constexpr float kArrivalDistance = 2;

constexpr float kGridWidthPerPage = 1000;
constexpr float kGridExtraWidth = 100;
constexpr float kGridHeight = 700;

}  // namespace

REGISTER_COMPONENT(ScrollRectBase);

void ScrollRectBase::Describe(Engine::Fields<ScrollRectBase>& fields) {
    fields.Inherit<ScrollRect>()
        .Add("UsePage", &ScrollRectBase::UsePage)
        .Add("Page_Count", &ScrollRectBase::Page_Count)
        .Add("SpeedCritical", &ScrollRectBase::SpeedCritical)
        .Add("UseDrag", &ScrollRectBase::m_useDrag);
}

// Switching off in mid-drag ends the drag in the base without a page flip, and clearing m_dragging
// lets OnUpdate ease back to the current page.
void ScrollRectBase::SetUseDrag(bool use) {
    m_useDrag = use;
    if (!use) {
        m_dragging = false;
        ScrollRect::OnEndDrag({});
    }
}

void ScrollRectBase::SetPageGrid(const Object& grid, int count) {
    UsePage = true;
    Page_Count = count;
    const float pageWidth = Horizontal ? Frame().SizeDelta().x : 0;
    // Three pages give 3 * 1000 + 100 = 3100, so the first page is placed at -1550.
    const float allWidth = count * kGridWidthPerPage + kGridExtraWidth;
    Content->SetSizeDelta({allWidth, kGridHeight});
    for (int i = 0; i < grid.ChildCount(); ++i) {
        auto& page = grid.Child(i).Require<Engine::RectTransform>();
        page.SetAnchoredPosition({pageWidth * i - allWidth / 2, 0});
        page.SetSizeDelta({-allWidth, 0});
    }
}

// DragPage and EndDragItem both run before this returns, ahead of an animated arrival. The page is
// not clamped here, so the caller must pass one that exists.
void ScrollRectBase::SetPage(int page, bool animate, Callback<> onFinish) {
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    m_onArrival = std::move(onFinish);
    DragPage(page);
    if (animate)
        m_arrived = false;
    else if (Horizontal)
        SetHorizontalNormalizedPosition(ScrollEndPos());
    EndDragItem(m_currentPage);
}

// The inner max keeps the upper bound from falling below 0 when there are no pages, as clamp
// requires.
int ScrollRectBase::NeighbourPage(bool left) const {
    return std::clamp(GetNextPage(m_currentPage, left), 0, std::max(Page_Count - 1, 0));
}

// Page 2 of 5 is at 2 / 4 = 0.5. Fewer than two pages would divide by zero or less.
float ScrollRectBase::ScrollEndPos() const {
    return Page_Count < 2 ? 0 : static_cast<float>(m_currentPage) / (Page_Count - 1);
}

void ScrollRectBase::OnBeginDrag(const Engine::PointerEvent& event) {
    if (m_useDrag)
        OnBeginDragInternal(event);
}

void ScrollRectBase::OnDrag(const Engine::PointerEvent& event) {
    if (m_useDrag)
        OnDragInternal(event);
}

void ScrollRectBase::OnEndDrag(const Engine::PointerEvent& event) {
    if (m_useDrag)
        OnEndDragInternal(event);
}

void ScrollRectBase::OnScroll(const Engine::PointerEvent& event) {
    if (!UsePage || !Horizontal || event.Wheel == 0)
        return ScrollRect::OnScroll(event);
    // The wheel turned away moves the content right, as it does without paging.
    SetPage(NeighbourPage(event.Wheel > 0), true);
}

void ScrollRectBase::OnBeginDragInternal(const Engine::PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    OnBeginDragPage(event);
}

void ScrollRectBase::OnBeginDragPage(const Engine::PointerEvent& event) {
    m_dragging = true;
    m_arrived = false;
    m_beginDragX = event.Position.x;
}

void ScrollRectBase::OnDragInternal(const Engine::PointerEvent& event) {
    ScrollRect::OnDrag(event);
    m_dragSpeed = event.Delta.x;
    Drag(event);
}

void ScrollRectBase::OnEndDragInternal(const Engine::PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    m_dragging = false;
    if (!UsePage)
        return;
    const float travelled = event.Position.x - m_beginDragX;
    // The last event's speed or the whole distance can flip the page, but the direction comes from
    // the distance: a slow drag of 450 to the right goes from page 2 to page 1. The speed is reset
    // so that it cannot count for a later drag.
    if (std::abs(std::exchange(m_dragSpeed, 0)) > SpeedCritical || std::abs(travelled) > kFlipDistance)
        m_currentPage = NeighbourPage(travelled > 0);
    EndDragItem(m_currentPage);
}

void ScrollRectBase::OnUpdate() {
    if (!UsePage || !Horizontal || m_dragging || m_arrived)
        return;
    const float target = ScrollEndPos();
    // At 60 frames a second each step covers 15 / 60, a quarter of the remaining way.
    const float eased = Engine::Lerp(NormalizedPosition().x, target, Engine::Time::Delta() * kEaseRate);
    // The normalised gap is scaled to the content's width: 0.0006 of 3100 is 1.86, which counts as
    // arrived.
    m_arrived = std::abs(eased - target) * Content->Width() < kArrivalDistance;
    // Leftover inertia would otherwise pull against the easing.
    StopMovement();
    SetHorizontalNormalizedPosition(m_arrived ? target : eased);
    // The callback is taken out before it runs, so it can call SetPage and store a new one without
    // losing it.
    if (m_arrived)
        std::exchange(m_onArrival, {})();
}

}  // namespace ZorvikFramework
