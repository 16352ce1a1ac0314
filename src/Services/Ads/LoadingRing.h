#pragma once

#include "Framework/Framework.h"

namespace Engine {
class Material;
}

/// Draws a spinner's material on its object's image: a ring that fills up as "_Offset" sweeps, and empties again
/// while "_Reverse" is set.
class LoadingRing : public Engine::Component {
public:
    const std::shared_ptr<Engine::Material>& Material() const { return m_material; }

private:
    void OnLoaded() override;
    void OnLateUpdate() override;

    std::shared_ptr<Engine::Material> m_material;
};
