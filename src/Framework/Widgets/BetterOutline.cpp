/*
 * Fills the list of offsets at which copies of the mesh are drawn beneath it.
 */
#include "Framework/Widgets/BetterOutline.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(BetterOutline);

void BetterOutline::ModifyMesh(Engine::UiMesh& mesh) {
    const Vec2 straight = EffectDistance;
    // 0.707 is about 1/√2, so with a distance of (2, 2) the corner copies also lie 2 away.
    const Vec2 slant = EffectDistance * 0.707f;
    const Vec2 offsets[] = {{-slant.x, -slant.y}, {-slant.x, slant.y}, {slant.x, -slant.y}, {slant.x, slant.y},
                            {-straight.x, 0},     {straight.x, 0},     {0, -straight.y},    {0, straight.y}};
    PutCopiesUnder(mesh, offsets);
}

}  // namespace ZorvikFramework
