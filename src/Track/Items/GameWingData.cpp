/*
 * Registers the wing pickup, whose `Id` is a described field.
 */
#include "Track/Items/GameWingData.h"

REGISTER_COMPONENT(GameWingData);
