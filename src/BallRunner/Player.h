#pragma once

#include "Framework/Framework.h"

/// The ball.
class Player : public Engine::Component {
public:
    int DefaultColorIndex = 0;  // its colour theme
    bool CanFall = false;
    bool CanFlyUp = false;
};
