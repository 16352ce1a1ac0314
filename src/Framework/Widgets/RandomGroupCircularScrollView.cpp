#include "Framework/Widgets/RandomGroupCircularScrollView.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(RandomGroupCircularScrollView);

void RandomGroupCircularScrollView::Describe(Engine::Fields<RandomGroupCircularScrollView>& fields) {
    fields.Inherit<RandomGroupCircularScrollViewPlus>().Add("Row", &RandomGroupCircularScrollView::Row);
}

void RandomGroupCircularScrollView::Init(CellCallback fill, CellCallback onClick, std::vector<ComGroup> groups) {
    comGroups = std::move(groups);
    comGroups.push_back({.startMemberId = 1, .endMemberId = 3, .spacing = 20});
    comGroups.push_back({.startMemberId = 5, .endMemberId = 9, .spacing = 50});
    UICircularScrollViewPlus::Init(std::move(fill), std::move(onClick));
}

void RandomGroupCircularScrollView::OnScrolled() {
    UICircularScrollViewPlus::OnScrolled();
    UpdateGroups();
}

}  // namespace ZorvikFramework
