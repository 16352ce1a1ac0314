#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Ui/UiComponent.h"

#include <map>
#include <vector>

namespace Engine {

class ScrollRect;

/// A vertical list, beside a `ScrollRect`, in which only the items in view have a cell. A subclass binds them.
class RecyclingList : public UiComponent {
public:
    static void Describe(Fields<RecyclingList>& fields);

    int ItemCount() const { return static_cast<int>(m_heights.size()); }
    /// Replaces the items; the cells in view are bound before this returns.
    void ResetItems(int count);
    /// Brings the item to the top of the viewport, or as near as the list's end allows.
    void ScrollTo(int index);
    /// None while the item is out of view.
    Ref<Object> CellOf(int index) const;

protected:
    /// Makes a cell under the content; this one instantiates the `Cell` template.
    virtual Ref<Object> CreateCell(Object& content);
    /// Makes a cell, new or used, show an item. Its height is measured afterwards.
    virtual void BindCell(Object& cell, int index) = 0;

    void OnLateUpdate() override;

private:
    ScrollRect& Scroller() const;
    /// The distances of the viewport's top and bottom from the top of the content.
    Vec2 View() const;
    float TopOf(int index) const;
    void ScrollToOffset(float offset);
    void ShowCellsInView();
    Ref<RectTransform> TakeCell();
    void Retire(int index);
    void Arrange();

    Template m_cell;
    float m_spacing = 24;
    Vec2 m_padding{12};  // above the first item and below the last

    std::vector<float> m_heights;  // an estimate until the item has been bound
    float m_usualHeight = 0;
    std::map<int, Ref<RectTransform>> m_shown;
    std::vector<Ref<RectTransform>> m_idle;
    Vec2 m_shownFor;  // the view that m_shown was chosen for
};

}  // namespace Engine
