#include "Engine/Ui/Layout.h"

#include "Engine/Core/Roster.h"

namespace Engine {
namespace {

constexpr int kMostPasses = 6;  // a nested layout settles in one pass for each level

Roster<Layout> layouts;
bool stale = false;

}  // namespace

void Layout::Invalidate() {
    stale = true;
}

void Layout::Refresh() {
    for (int pass = 0; pass < kMostPasses && std::exchange(stale, false); ++pass)
        layouts.ForEach([](Layout& layout) { Guard([&] { layout.Arrange(); }); });
}

void Layout::OnEnable() {
    layouts.Join(*this);
    Invalidate();
}

void Layout::OnDisable() {
    layouts.Leave(*this);
}

}  // namespace Engine
