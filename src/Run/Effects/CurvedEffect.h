#pragma once

#include "Run/Effects/PostEffectBase.h"

/// Bulges the camera's picture like a lens.
class CurvedEffect : public PostEffectBase {
public:
    float Curve = 0.3f;

    static void Describe(Engine::Fields<CurvedEffect>& fields);

    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;
};
