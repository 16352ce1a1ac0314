#pragma once

#include "Engine/Text/TextLayout.h"
#include "Engine/Ui/Layout.h"

#include <vector>

namespace Engine {

/// Arranges its active children. Code that changes a field calls `Layout::Invalidate`.
class LayoutGroup : public Layout {
public:
    Vec4 Padding;  // left, top, right, bottom
    Vec2 Spacing;
    Alignment Align = Alignment::Center;

    static void Describe(Fields<LayoutGroup>& fields);

    /// The size that would just hold the children.
    Vec2 PreferredSize() const { return ContentSize() + Vec2(Padding.x + Padding.z, Padding.y + Padding.w); }

protected:
    virtual Vec2 ContentSize() const = 0;

    std::vector<RectTransform*> Members() const;
    /// Where a block of that size lies when aligned inside the padding.
    Rect Aligned(Vec2 size) const;
    Vec2 Room() const;
    void Put(RectTransform& member, const Rect& place) const;
};

/// Children in a line, at their own sizes. A text takes the length it needs, and gives way when the line is full.
class LineLayout : public LayoutGroup {
public:
    bool Share = false;    // the children share the length equally
    bool Stretch = false;  // and fill the breadth

    static void Describe(Fields<LineLayout>& fields);

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

private:
    Vec2 ContentSize() const override;
    void Arrange() override;
    Vec2 SizeOf(const RectTransform& member) const;
    std::vector<Vec2> FittedSizes(const std::vector<RectTransform*>& members) const;

    int m_axis;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Children in equal cells: row by row.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize{100};
    int Columns = 0;  // 0: as many as fit
    int Rows = 0;     // if set, there are as many columns as these rows need

    static void Describe(Fields<GridLayout>& fields);

private:
    Vec2 ContentSize() const override;
    void Arrange() override;
    glm::ivec2 Shape() const;
};

}  // namespace Engine
