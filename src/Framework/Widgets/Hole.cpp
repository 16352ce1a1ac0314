/*
 * Registers the mask with the inverted pointer test and its image counterpart.
 */
#include "Framework/Widgets/Hole.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(Hole);
REGISTER_COMPONENT(HoleImage);

}  // namespace ZorvikFramework
