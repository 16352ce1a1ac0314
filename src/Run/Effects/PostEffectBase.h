#pragma once

#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/Material.h"

/// The base of the effects that pass a camera's whole picture through a material.
class PostEffectBase : public Engine::ImageEffect {
protected:
    Engine::Material m_material{Engine::Look::Screen};
};
