/*
 * Registers the four marker components so that the engine knows them.
 */
#include "BallRunner/Road/RoadMarkers.h"

REGISTER_COMPONENT(RoadEnd);
REGISTER_COMPONENT(RoadSoonEnd);
REGISTER_COMPONENT(UvMoverStart);
REGISTER_COMPONENT(CurvedStart);
