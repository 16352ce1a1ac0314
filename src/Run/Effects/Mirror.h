#pragma once

#include "Framework/Framework.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

/// Shows the scene, reflected, in those of its object's materials that have a "_Ref" or a "_Reflection".
class Mirror : public Engine::Component {
public:
    int TextureSize = 256;
    float ClipPlaneOffset = 0.07f;
    bool IsFlatMirror = true;  // else it always faces the camera
    int ReflectLayers = ~0;

    static void Describe(Engine::Fields<Mirror>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(const Engine::Camera& camera);

    std::shared_ptr<Engine::RenderTexture> m_reflection;
};
