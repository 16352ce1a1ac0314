/*
 * Appends two fixed groups to the caller's and updates the panels after the base list has handled
 * a scroll.
 */
#include "Framework/Widgets/RandomGroupCircularScrollView.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(RandomGroupCircularScrollView);

void RandomGroupCircularScrollView::Describe(Engine::Fields<RandomGroupCircularScrollView>& fields) {
    fields.Inherit<RandomGroupCircularScrollViewPlus>().Add("Row", &RandomGroupCircularScrollView::Row);
}

// With these two the list is never empty, so it replaces comGroups even when the caller passes
// none. Cells 0 and 4 belong to neither.
void RandomGroupCircularScrollView::Init(CellCallback fill, CellCallback onClick, std::vector<ComGroup> groups) {
    groups.push_back({.startMemberId = 1, .endMemberId = 3, .spacing = 20});
    groups.push_back({.startMemberId = 5, .endMemberId = 9, .spacing = 50});
    RandomGroupCircularScrollViewPlus::Init(std::move(fill), std::move(onClick), std::move(groups));
}

void RandomGroupCircularScrollView::ScrollRectListener() {
    UICircularScrollViewPlus::ScrollRectListener();
    UpdateGroups();
}

}  // namespace ZorvikFramework
