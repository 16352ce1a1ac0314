#pragma once

#include "Framework/Framework.h"

/// Hides or destroys its object a while after each time it is shown.
class AutoDisableObject : public Engine::Component {
public:
    bool destroy = false;
    float delay = 1;  // seconds

    static void Describe(Engine::Fields<AutoDisableObject>& fields);

    void Work();

private:
    void OnEnable() override;
};
