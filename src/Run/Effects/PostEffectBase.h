#pragma once

#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/Material.h"

/// The base of the effects that pass a camera's whole picture through a material.
class PostEffectBase : public Engine::ImageEffect {
public:
    /// The screen look is part of the renderer, so every device has it.
    static bool CheckSupport() { return true; }
    void NotSupported() { SetEnabled(false); }

protected:
    Engine::Material m_material{Engine::Look::Screen};
};
