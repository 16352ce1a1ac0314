/*
 * Clamps its object's x to between -1.5 and 1.5 at each late update.
 */
#include "Run/CameraPosXBound.h"

REGISTER_COMPONENT(CameraPosXBound);

void CameraPosXBound::OnLateUpdate() {
    constexpr float kBound = 1.5f;
    Vec3 position = Self().Position();
    position.x = std::clamp(position.x, -kBound, kBound);
    Self().SetPosition(position);
}
