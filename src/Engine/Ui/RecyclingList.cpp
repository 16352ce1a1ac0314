/*
 * Shows a long list with only as many cells as the view needs. Items that come into view get a
 * cell from the idle ones or a new one, and cells that leave it are switched off and kept. Heights
 * start as those of a sample cell and are corrected once an item is bound, after which Arrange
 * resizes the content and places the cells. OnLateUpdate repeats this when the view has moved or
 * changed height.
 */
#include "Engine/Ui/RecyclingList.h"

#include "Engine/Ui/ScrollRect.h"

#include <numeric>

namespace Engine {

void RecyclingList::Describe(Fields<RecyclingList>& fields) {
    fields.Add("Cell", &RecyclingList::m_cell)
        .Add("Spacing", &RecyclingList::m_spacing)
        .Add("Padding", &RecyclingList::m_padding);
}

void RecyclingList::ResetItems(int count) {
    // Retiring the cells makes the items in view bind again, even where their index stays the
    // same.
    while (!m_shown.empty())
        Retire(m_shown.begin()->first);
    if (count > 0 && m_usualHeight == 0) {
        const Ref<RectTransform> sample = TakeCell();
        m_usualHeight = sample->Height();
        sample->Self().SetActive(false);
        m_idle.push_back(sample);
    }
    m_heights.assign(count, m_usualHeight);
    ScrollToOffset(Scroller().Content->AnchoredPosition().y);
}

void RecyclingList::ScrollTo(int index) {
    // The top padding is taken off so that item 0 scrolls to offset 0. An index past the end is
    // cut to the item count, whose offset ScrollToOffset then limits to the end of the content.
    ScrollToOffset(TopOf(std::clamp(index, 0, ItemCount())) - m_padding.x);
}

Ref<Object> RecyclingList::CellOf(int index) const {
    const auto found = m_shown.find(index);
    return found != m_shown.end() && found->second ? &found->second->Self() : nullptr;
}

Ref<Object> RecyclingList::CreateCell(Object& content) {
    return Instantiate(*m_cell, content);
}

void RecyclingList::OnLateUpdate() {
    if (View() != m_shownFor)
        ShowCellsInView();
}

ScrollRect& RecyclingList::Scroller() const {
    return Self().Require<ScrollRect>();
}

// Top and bottom of the view, measured down from the top of the content: offset 120 in a viewport
// of 300 gives (120, 420).
Vec2 RecyclingList::View() const {
    const ScrollRect& scroller = Scroller();
    return scroller.Content->AnchoredPosition().y + Vec2(0, scroller.Viewport().Height());
}

float RecyclingList::TopOf(int index) const {
    // With padding 10, spacing 5 and heights of 50, item 2 starts at 10 + 10 + 100 = 120.
    return std::accumulate(m_heights.begin(), m_heights.begin() + index, m_padding.x + index * m_spacing);
}

void RecyclingList::ScrollToOffset(float offset) {
    // The content needs its new height first, since the furthest offset depends on it.
    Arrange();
    ScrollRect& scroller = Scroller();
    const float furthest = std::max(scroller.Content->Height() - scroller.Viewport().Height(), 0.0f);
    scroller.StopMovement();
    scroller.Content->SetAnchoredY(std::clamp(offset, 0.0f, furthest));
    ShowCellsInView();
}

void RecyclingList::ShowCellsInView() {
    m_shownFor = View();
    const auto inView = [&](float top, int index) {
        return top < m_shownFor.y && top + m_heights[index] > m_shownFor.x;
    };
    // Walks a copy because Retire removes entries from the map. Retiring comes first so that the
    // freed cells can be used again below.
    for (const auto& [index, cell] : std::map(m_shown)) {
        if (!inView(TopOf(index), index))
            Retire(index);
    }
    float top = m_padding.x;
    for (int index = 0; index < ItemCount() && top < m_shownFor.y; top += m_heights[index++] + m_spacing) {
        if (!inView(top, index) || m_shown.contains(index))
            continue;
        const Ref<RectTransform> cell = m_shown[index] = TakeCell();
        BindCell(cell->Self(), index);
        // The real height is known only after binding; the loop's next step already uses it for
        // the items below.
        m_heights[index] = cell->Height();
    }
    Arrange();
}

Ref<RectTransform> RecyclingList::TakeCell() {
    // References to cells that were destroyed meanwhile turn null and must not be handed out.
    std::erase_if(m_idle, [](const auto& cell) { return !cell; });
    if (m_idle.empty())
        m_idle.push_back(CreateCell(Scroller().Content->Self())->Require<RectTransform>());
    const Ref<RectTransform> cell = m_idle.back();
    m_idle.pop_back();
    cell->Self().SetActive(true);
    return cell;
}

void RecyclingList::Retire(int index) {
    // The index must be in the map, as mapped() needs an entry; the cell itself may be gone.
    if (const Ref<RectTransform> cell = m_shown.extract(index).mapped()) {
        cell->Self().SetActive(false);
        m_idle.push_back(cell);
    }
}

void RecyclingList::Arrange() {
    RectTransform& content = *Scroller().Content;
    // TopOf counts a spacing after the last item too. Three items of 50 with spacing 5 and
    // paddings of 10 give 175 - 5 + 10 = 180.
    content.SetSizeDelta({content.SizeDelta().x, TopOf(ItemCount()) - m_spacing + m_padding.y});
    for (const auto& [index, cell] : m_shown) {
        cell->SetAnchors({cell->AnchorMin().x, 1}, {cell->AnchorMax().x, 1});
        // Measured down from the content's top edge to the pivot: a cell of 50 with pivot 0.5 and
        // its top at 120 goes to -145.
        cell->SetAnchoredY(-TopOf(index) - cell->Height() * (1 - cell->Pivot().y));
        cell->Self().SetAsLastSibling();  // so that the tree lists them from the top down
    }
}

}  // namespace Engine
