/*
 * Registers the component; its header binds `Planes` and sets `Instance`.
 */
#include "Track/Props/DynamincStairCollider.h"

REGISTER_COMPONENT(DynamincStairCollider);
