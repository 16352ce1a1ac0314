#pragma once

#include "Framework/Framework.h"

/// Goes wherever the camera goes without turning with it, so that what it holds never comes nearer.
class Horizon : public Engine::Component {
private:
    void OnLateUpdate() override;
};
