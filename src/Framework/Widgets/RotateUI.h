#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Turns its object steadily in the plane of the screen.
class RotateUI : public Engine::Component {
public:
    float Speed = 10;  // degrees a second

    static void Describe(Engine::Fields<RotateUI>& fields);

private:
    void OnUpdate() override;
};

}  // namespace ZorvikFramework
