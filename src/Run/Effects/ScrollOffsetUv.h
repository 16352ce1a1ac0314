#pragma once

#include "Framework/Framework.h"

namespace Engine {
class Material;
}

/// Gives the first mesh at or below its object a material of its own, which can be scrolled without moving any other.
class ScrollOffsetUv : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> mat;

private:
    void OnFirstFrame() override;
};
