#pragma once

#include "Engine/Core/Gradient.h"
#include "Framework/Framework.h"

#include <memory>

namespace Engine {
class Drawable;
class LineRenderer;
class Material;
class ParticleSystem;
class Texture;
}  // namespace Engine

namespace ZorvikFramework {

/// One part of the scene that the colour themes recolour.
class ModifyColor : public Engine::Component {
public:
    static constexpr float kOpaque = 255;

    bool IsForPlayer = false;
    bool IsForFog = false;
    bool IsForSoundPoint2 = false;
    bool IsForObsBlock2 = false;
    bool IsForObsBlock3 = false;

    Engine::Gradient gradient;  // a colour key for each theme

    // Shared materials. One is recoloured only if all four of these lists reach it.
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::vector<std::string> rendererColoPropertyName;
    std::vector<float> alphas;  // from 0 to kOpaque
    std::vector<bool> useAlphas;

    // A material may also change gradually: a range property sweeps to 1, and then a second colour follows.
    std::vector<bool> graduleColor;
    std::vector<float> graduleDuration;
    std::vector<std::string> graduleRangeName;
    std::vector<std::string> rendererColoPropertyOriName;

    std::vector<std::shared_ptr<Engine::Texture>> textures;  // of the materials, by theme
    bool ChangeTexLerp = false;

    std::vector<Ref<Engine::Drawable>> notShareMaterials;
    std::vector<std::string> notShareMaterialsPropertyName;
    std::vector<Ref<Engine::ParticleSystem>> particleSystems;
    std::vector<Ref<Engine::LineRenderer>> trailRenderers;

    static void Describe(Engine::Fields<ModifyColor>& fields);

    bool HasTheme(int index) const { return index >= 0 && index < std::ssize(gradient.ColorKeys); }
    /// Throws for a theme it does not have.
    Color ColorOf(int index) const { return gradient.ColorKeys.at(index).Value; }
    /// Does nothing for a theme it does not have.
    void SetColor(int index);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// An alpha that one material asks for stays in `color` for all that follows.
    void RecolourMaterials(Color& color);
    void SwapTextures(std::size_t index);
    Engine::Routine GraduleColor(std::size_t index, Color color);
};

}  // namespace ZorvikFramework
