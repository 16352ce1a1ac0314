#pragma once

#include "Framework/Widgets/UICircularScrollViewPlus.h"

namespace ZorvikFramework {

/// A run of cells that stands on a panel of its own.
struct ComGroup {
    int startMemberId = 0;  // cell indexes, both included
    int endMemberId = 0;
    float spacing = 0;  // extra room before and after it
    Ref<Object> obj;    // its panel, while that is shown
};

/// A recycling list whose cells are grouped on panels.
class RandomGroupCircularScrollViewPlus : public UICircularScrollViewPlus {
public:
    Engine::Template groupTemplate;
    std::vector<ComGroup> comGroups;

    static void Describe(Engine::Fields<RandomGroupCircularScrollViewPlus>& fields);

    void Init(CellCallback fill, CellCallback onClick = {}, std::vector<ComGroup> groups = {});
    void ShowList(int count, std::vector<int> templateIndexes = {}) override;
    /// Gives the groups in view a panel, and takes it from the others.
    void UpdateGroups();

    Vec2 GetPos(int index) const { return CellInfos().at(index).pos; }
    /// The length of the cells `start` to `end`, each with the spacing after it.
    float GetSizeNotFromZero(int start, int end) const;

private:
    float GetExtraGroupSize(int index) const override;
    void UpdateGroup(ComGroup& group);
};

}  // namespace ZorvikFramework
