#pragma once

#include "Engine/Render/RenderTexture.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Reworks the picture of the camera on the same object, usually with `Renderer::Blit`.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace Engine
