#pragma once

#include "Framework/Framework.h"

/// A road tile, which drops out where a stair stands high above it: the runner must take the stair.
class RoadItem : public Engine::Component {
private:
    void OnFirstFrame() override;
};
