/*
 * Registers the touch-catching graphic, whose empty BuildMesh leaves nothing to draw.
 */
#include "Framework/Widgets/EmptyForRaycast.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(EmptyForRaycast);

}  // namespace ZorvikFramework
