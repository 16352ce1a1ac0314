#pragma once

#include "Framework/Framework.h"

/// Scrolls a texture of what its object draws.
class uvAnimation : public Engine::Component {
public:
    int materialIndex = 0;
    std::string textureName = "_MainTex";
    Vec2 uvAnimationRate{1, 0};  // repeats a second

    static void Describe(Engine::Fields<uvAnimation>& fields);

private:
    void OnLateUpdate() override;

    Vec2 m_offset;
};
