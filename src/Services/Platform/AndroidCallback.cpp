/*
 * Registers the component, whose methods are all defined in the header.
 */
#include "Services/Platform/AndroidCallback.h"

REGISTER_COMPONENT(AndroidCallback);
