#pragma once

#include "Engine/Ui/ScrollRect.h"
#include "Framework/Framework.h"

#include <vector>

namespace ZorvikFramework {

enum class e_Direction { Horizontal, Vertical };

/// One row or column of cells of several sizes, on the scroll rect of its object. Only those in view have an object.
/// A cell's number counts from 1 and its index from 0; the cell templates have their pivot at the top left.
class UICircularScrollViewPlus : public Engine::UiComponent, public Engine::DragHandler {
public:
    /// Takes the cell's object and its number.
    using CellCallback = Callback<Object&, int>;

    struct CellInfo {
        Vec2 pos;
        Vec2 size;
        int templateIndex = 0;
        Ref<Object> obj;  // none while it is out of view
    };

    std::vector<Ref<Object>> Templates;  // the content's first child when empty
    e_Direction Direction = e_Direction::Vertical;
    float Spacing = 0;         // after every cell
    bool IsClearList = false;  // a new list keeps none of the old one's cells
    // These three are optional.
    Ref<Object> PointingFirstArrow;
    Ref<Object> PointingEndArrow;
    Ref<Engine::RectTransform> SelectFlag;
    Vec2 selectFlagOffset;

    Callback<const Engine::PointerEvent&> onBeginDragEvent, onDragEvent, onEndDragEvent;

    static void Describe(Engine::Fields<UICircularScrollViewPlus>& fields);

    /// A later call only replaces the callbacks that it gives.
    void Init(CellCallback fill, CellCallback onClick = {});
    /// `templateIndexes` is padded with 0.
    virtual void ShowList(int count, std::vector<int> templateIndexes = {});
    /// Fills the cells in view again.
    void UpdateList();
    void UpdateCell(int number);
    void SetSelectFlag(int number);
    void StopScroll() { ForceSetContentPos(Vec2(0)); }
    void ForceSetContentPos(Vec2 position);
    void DisposeAll() { m_fill = m_onClick = nullptr; }

    const std::vector<CellInfo>& CellInfos() const { return m_cells; }
    Engine::RectTransform& Content() const { return *Scroll().Content; }

    void OnBeginDrag(const Engine::PointerEvent& event) override { onBeginDragEvent(event); }
    void OnDrag(const Engine::PointerEvent& event) override { onDragEvent(event); }
    void OnEndDrag(const Engine::PointerEvent& event) override { onEndDragEvent(event); }

protected:
    /// 0 for x, 1 for y.
    int Axis() const { return Direction == e_Direction::Vertical ? 1 : 0; }
    /// The place that far along the list, and that far across it.
    Vec2 PlaceAt(float along, float across = 0) const;
    bool IsOutRange(Vec2 position, Vec2 size) const;

    /// How many cells stand side by side.
    virtual int CellsPerLine() const { return 1; }
    /// Room before a cell, beyond that of the cells before it.
    virtual float GetExtraGroupSize(int /*index*/) const { return 0; }
    virtual void ScrollRectListener();

private:
    Engine::ScrollRect& Scroll() const { return Self().Require<Engine::ScrollRect>(); }
    void PrepareTemplates();
    void FixAnchors(Engine::RectTransform& rect) const;
    /// Gives the length of the list.
    float LayOut(int count, const std::vector<int>& templateIndexes);
    void Refresh(int index, bool fillAgain);
    Ref<Object> GetPoolsObj(int templateIndex);
    void SetPoolsObj(CellInfo& cell);
    void UpdateArrows();

    std::vector<Vec2> m_templateSizes;
    std::vector<std::vector<Ref<Object>>> m_idle;  // by template
    std::vector<CellInfo> m_cells;
    CellCallback m_fill;
    CellCallback m_onClick;
};

}  // namespace ZorvikFramework
