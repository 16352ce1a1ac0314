/*
 * Registers the door marker and exposes the room id that a knock looks up.
 */
#include "Home/LockDoorProperty.h"

REGISTER_COMPONENT(LockDoorProperty);

void LockDoorProperty::Describe(Engine::Fields<LockDoorProperty>& fields) {
    fields.Add("LockDoorRoomId", &LockDoorProperty::LockDoorRoomId);
}
