#pragma once

#include "Engine/Ui/Graphic.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Catches touches and draws nothing.
class EmptyForRaycast : public Engine::Graphic {
public:
    void BuildMesh(Engine::UiMesh&) override {}
};

}  // namespace ZorvikFramework
