/*
 * Switches off the spring bone component on its object in the first frame.
 */
#include "Track/Items/TempSawCollider.h"

#include "Engine/Animation/SpringBone.h"

REGISTER_COMPONENT(TempSawCollider);

void TempSawCollider::OnFirstFrame() {
    Self().Require<Engine::SpringBone>().SetEnabled(false);
}
