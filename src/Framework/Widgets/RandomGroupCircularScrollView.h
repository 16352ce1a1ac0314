#pragma once

#include "Framework/Widgets/RandomGroupCircularScrollViewPlus.h"

namespace ZorvikFramework {

/// A recycling grid of equal cells with two groups of its own, whose panels come and go as it scrolls.
class RandomGroupCircularScrollView : public RandomGroupCircularScrollViewPlus {
public:
    int Row = 1;  // cells side by side

    static void Describe(Engine::Fields<RandomGroupCircularScrollView>& fields);

    void Init(CellCallback fill, CellCallback onClick = {}, std::vector<ComGroup> groups = {});

private:
    int CellsPerLine() const override { return std::max(Row, 1); }
    void ScrollRectListener() override;
};

}  // namespace ZorvikFramework
