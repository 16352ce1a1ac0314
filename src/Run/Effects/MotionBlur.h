#pragma once

#include "Run/Effects/PostEffectBase.h"

/// Lets the camera's earlier pictures linger in each new one.
class MotionBlur : public PostEffectBase {
public:
    float blurAmount = 0.5f;  // the share of the old picture that stays

    static void Describe(Engine::Fields<MotionBlur>& fields);

    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

private:
    void OnDisable() override { m_accumulated.reset(); }

    std::unique_ptr<Engine::RenderTexture> m_accumulated;
};
