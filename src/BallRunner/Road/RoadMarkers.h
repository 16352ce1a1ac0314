#pragma once

// Invisible lines across a road.

#include "Framework/Framework.h"

class IRoad;

/// On a road's last block: beyond it, the ball is meant to fall.
class RoadEnd : public Engine::Component {
public:
    Ref<IRoad> Road;
};

/// Shortly before that.
class RoadSoonEnd : public Engine::Component {
public:
    Ref<IRoad> Road;
};

/// Sends the light wave off.
class UvMoverStart : public Engine::Component {
public:
    float delayTime = 0;  // seconds that it runs
};

enum class RoadDirection { None, Left, Right, Up, Down };

/// Where the world starts to bend.
class CurvedStart : public Engine::Component {
public:
    std::vector<RoadDirection> RoadDirectionList;
};
