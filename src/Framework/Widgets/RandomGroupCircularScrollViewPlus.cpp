/*
 * Puts panels behind runs of cells in a recycling list. The extra room for the groups is reported
 * through GetExtraGroupSize, and UpdateGroups then reads the cell positions to spawn, place or
 * recycle each panel.
 */
#include "Framework/Widgets/RandomGroupCircularScrollViewPlus.h"

#include "Framework/Core/ObjectPoolExtensions.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(RandomGroupCircularScrollViewPlus);

void RandomGroupCircularScrollViewPlus::Describe(Engine::Fields<RandomGroupCircularScrollViewPlus>& fields) {
    fields.Inherit<UICircularScrollViewPlus>().Add("groupTemplate", &RandomGroupCircularScrollViewPlus::groupTemplate);
}

// An empty list keeps the groups already set.
void RandomGroupCircularScrollViewPlus::Init(CellCallback fill, CellCallback onClick, std::vector<ComGroup> groups) {
    if (!groups.empty())
        comGroups = std::move(groups);
    UICircularScrollViewPlus::Init(std::move(fill), std::move(onClick));
}

// The base goes first because the panels are placed from the cell infos of the new list.
void RandomGroupCircularScrollViewPlus::ShowList(int count, std::vector<int> templateIndexes) {
    UICircularScrollViewPlus::ShowList(count, std::move(templateIndexes));
    UpdateGroups();
}

float RandomGroupCircularScrollViewPlus::GetSizeNotFromZero(int start, int end) const {
    float length = 0;
    for (int index = start; index <= end; ++index)
        length += CellInfos().at(index).size[Axis()] + Spacing;
    return length;
}

// A group adds its spacing once from its first cell on and once more past its last. For cells 1 to
// 3 with spacing 20, cell 0 moves by 0, cells 1 to 3 by 20 and cell 4 by 40.
float RandomGroupCircularScrollViewPlus::GetExtraGroupSize(int index) const {
    float offset = 0;
    for (const ComGroup& group : comGroups)
        offset += group.spacing * ((index >= group.startMemberId) + (index > group.endMemberId));
    return offset;
}

void RandomGroupCircularScrollViewPlus::UpdateGroups() {
    for (ComGroup& group : comGroups)
        UpdateGroup(group);
}

void RandomGroupCircularScrollViewPlus::UpdateGroup(ComGroup& group) {
    // Clearing obj makes the group spawn a new panel when it next comes into view.
    const auto putAway = [&group] { ObjectPoolExtensions::Recycle(std::exchange(group.obj, nullptr)); };
    const std::vector<CellInfo>& cells = CellInfos();
    if (group.startMemberId >= std::ssize(cells))
        return putAway();

    const CellInfo& first = cells.at(group.startMemberId);
    // A short list may end inside the group: with 7 cells, a group of 5 to 9 ends at cell 6.
    const CellInfo& last = cells.at(std::min<int>(group.endMemberId, cells.size() - 1));
    const Vec2 position = first.pos - PlaceAt(group.spacing);
    Vec2 size = first.size;
    // Cells at 120 and 340, each 100 long, with spacing 20 give 220 + 100 + 40 = 360.
    size[Axis()] = std::abs(last.pos[Axis()] - first.pos[Axis()]) + last.size[Axis()] + 2 * group.spacing;
    if (IsOutRange(position, size))
        return putAway();

    if (!group.obj)
        group.obj = ObjectPoolExtensions::Spawn(*groupTemplate, Content().Self());
    group.obj->SetAsFirstSibling();
    auto& panel = group.obj->Require<Engine::RectTransform>();
    panel.SetAnchoredPosition(position);
    panel.SetSize(size);
}

}  // namespace ZorvikFramework
