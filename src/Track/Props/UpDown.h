#pragma once

#include "Framework/Framework.h"

/// Moves its object to another place and back, for ever.
class UpDown : public Engine::Component {
public:
    Vec3 WorldDistance;  // the other place, within the parent
    float Speed = 1;     // seconds, one way

    static void Describe(Engine::Fields<UpDown>& fields);

private:
    void OnFirstFrame() override;
};
