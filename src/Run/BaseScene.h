#pragma once

#include "Framework/Framework.h"

/// The base of a component that runs a whole scene.
class BaseScene : public Engine::Component {
protected:
    virtual void OnAwake() {}

private:
    void OnCreate() final { OnAwake(); }
};
