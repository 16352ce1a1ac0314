/*
 * Raises the sorting order of its object's drawable in the first frame.
 */
#include "Track/Props/RenderOrder.h"

#include "Engine/Render/Drawable.h"

REGISTER_COMPONENT(RenderOrder);

void RenderOrder::OnFirstFrame() {
    constexpr int kOnTop = 100;
    Self().Require<Engine::Drawable>().SortingOrder = kOnTop;
}
