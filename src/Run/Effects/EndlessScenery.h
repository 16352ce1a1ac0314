#pragma once

#include "Framework/Framework.h"

/// Lets a stretch of scenery line a track of any length: what the camera has passed moves on to the far end.
class EndlessScenery : public Engine::Component {
public:
    float Length = 160;  // along z; the children are spread over this much, and it should reach into the fog
    float Behind = 20;   // how far behind the camera a child is surely out of sight
    float Depth = 0;     // above 0, the children are also spread over this much height, most of it below the camera

    static void Describe(Engine::Fields<EndlessScenery>& fields);

private:
    void OnLateUpdate() override;
};
