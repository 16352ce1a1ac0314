/*
 * Fills mat once, on the first frame, and leaves it as it was when the object has no mesh renderer
 * at or below it.
 */
#include "Run/Effects/ScrollOffsetUv.h"

#include "Engine/Render/MeshRenderer.h"

REGISTER_COMPONENT(ScrollOffsetUv);

void ScrollOffsetUv::OnFirstFrame() {
    if (const Ref<Engine::MeshRenderer> renderer = Self().GetBelow<Engine::MeshRenderer>())
        mat = renderer->OwnMaterial(0);
}
