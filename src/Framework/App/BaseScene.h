#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// The base of the component that runs a scene.
class BaseScene : public Engine::Component {
protected:
    virtual void OnAwake() {}

private:
    void OnCreate() final { OnAwake(); }
};

}  // namespace ZorvikFramework
