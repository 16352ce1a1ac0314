/*
 * Registers the fan's data holder, which has no behaviour itself.
 */
#include "Track/Items/FanData.h"

REGISTER_COMPONENT(FanData);
