/*
 * Sets its size from the target's, on the first frame and whenever the target's geometry changes.
 */
#include "Framework/Widgets/UISizeAutoChange.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(UISizeAutoChange);

void UISizeAutoChange::Describe(Engine::Fields<UISizeAutoChange>& fields) {
    fields.Add("target", &UISizeAutoChange::target)
        .Add("top", &UISizeAutoChange::top)
        .Add("bottom", &UISizeAutoChange::bottom)
        .Add("left", &UISizeAutoChange::left)
        .Add("right", &UISizeAutoChange::right);
}

void UISizeAutoChange::OnFirstFrame() {
    target->OnGeometryChanged.Add(this, [this] { Fit(); });
    Fit();
}

void UISizeAutoChange::Fit() {
    // A target of 100 by 40 with margins of 5 all round gives 110 by 50.
    Frame().SetSizeDelta(target->Frame().Size() + Vec2(left + right, bottom + top));
}

}  // namespace ZorvikFramework
