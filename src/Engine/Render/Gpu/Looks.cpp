/*
 * Turns a material and its overrides into a set of feature bits, the compiled program for that
 * set, and the uniform values the program reads. ScenePass takes the bits from Features, may add
 * some of its own, fetches the program with SurfaceShader, puts it in use and only then calls
 * Apply. Programs live in function-local statics that are built on first request and never
 * dropped, so callers can keep references to them.
 */
#include "Engine/Render/Gpu/Looks.h"

#include "Engine/Render/Gpu/ShaderSources.h"
#include "Engine/Render/Texture.h"

#include <array>
#include <map>

namespace Engine::Looks {
namespace {

struct FeatureRow {
    Feature Bit;
    std::string_view Define;
    std::string_view Property;  // which turns it on by being set
};

// Rows with no property are switched on by the look, the blending or the caller. For the others,
// being set is what counts, so a _Progress of 0 still turns PROGRESS on.
constexpr FeatureRow kFeatures[] = {
    {Lit, "LIT"},
    {Hair, "HAIR"},
    {Blended, "BLENDED"},
    {Fog, "FOG"},
    {Bend, "BEND"},
    {Outline, "OUTLINE"},
    {Gloss, "GLOSS", "_Gloss"},
    {MainTexture, "MAIN_TEXTURE", "_MainTex"},
    {ScrollTexture, "SCROLL_TEXTURE", "_ScrollTex"},
    {CrossFade, "CROSS_FADE", "_CacheTex"},
    {Reflection, "REFLECTION", "_Ref"},
    {Checker, "CHECKER", "_CheckerColor"},
    {Progress, "PROGRESS", "_Progress"},
    {Clip, "CLIP", "_Clip"},
    {Text, "TEXT", "_OutlineEdge"},
};

/// Each takes the texture unit of its place here.
constexpr std::string_view kTextures[] = {"_MainTex", "_ScrollTex", "_CacheTex", "_Ref"};

// Uniforms keep their values in a program, so a property set by the last surface would linger
// without these. _Gloss needs one although its feature hangs on the property, because the Hair
// look turns gloss on without it.
const std::pair<std::string_view, Vec4> kDefaults[] = {
    {"_Color", Vec4(1)},
    {"_TintColor", Vec4(1)},
    {"_Rim", Vec4(0.3f)},
    {"_Gloss", Vec4(0.5f)},
    {"_Fog", Vec4(1)},
    {"_Emission", Vec4(0)},
    {"_Strands", Vec4(9)},
    {"_Sheens", Vec4(1.4f)},
    {"_StrandColor", {0.88f, 0.76f, 0.86f, 1}},
    {"_MainTex_ST", {1, 1, 0, 0}},
    {"_ScrollTex_ST", {1, 1, 0, 0}},
    {"_ChangeValue", Vec4(1)},
    {"_Reflection", Vec4(0.4f)},
    {"_CheckerSize", Vec4(1)},
    {"_CheckerOffset", Vec4(0)},
    {"_EmptyColor", Vec4(0)},
    {"_OutlineColor", Vec4(1)},
    {"_BlurAmount", Vec4(1)},
    {"_Curve", Vec4(0)},
};

// GLSL wants a function declared before its use, so the shared one goes in front.
std::string WithSkyColour(std::string_view source) {
    return std::string(ShaderSources::kSkyColour).append(source);
}

void SetAll(const Shader& shader, const MaterialProperties& properties) {
    for (const MaterialProperties::Property& property : properties.All())
        shader.SetLeading(property.Name, property.Value);
}

}  // namespace

const MaterialProperties::Property* Surface::Find(std::string_view name) const {
    const auto* property = Overrides ? Overrides->Find(name) : nullptr;
    return property ? property : Base->Find(name);
}

float Surface::Number(std::string_view name, float fallback) const {
    const auto* property = Find(name);
    return property ? property->Value.x : fallback;
}

uint32_t Surface::Features() const {
    uint32_t features = Base->Shading == Look::Toon ? Lit : Base->Shading == Look::Hair ? Lit | Hair | Gloss : 0;
    features |= Base->Blending != Blend::Opaque ? Blended : 0;
    for (const FeatureRow& row : kFeatures)
        features |= !row.Property.empty() && Find(row.Property) ? row.Bit : 0;
    // The scroll bit is set and the main bit clear at this point, so flipping both swaps them: 256
    // becomes 128.
    if (ScrollsAlone())
        features ^= MainTexture | ScrollTexture;
    return features;
}

bool Surface::ScrollsAlone() const {
    return !Find("_MainTex") && Find("_ScrollTex");
}

// Later writes win: first the defaults, then the base, then the overrides.
void Surface::Apply(const Shader& shader) const {
    for (const auto& [name, value] : kDefaults)
        shader.SetLeading(name, value);
    shader.Set("uCover", Base->Blending == Blend::Additive ? 0.0f : 1.0f);
    shader.Set("uBackSide", Base->TwoSided ? -1.0f : 1.0f);
    SetAll(shader, *Base);
    if (Overrides)
        SetAll(shader, *Overrides);
    std::array<std::string_view, std::size(kTextures)> sources = std::to_array(kTextures);
    if (ScrollsAlone())
        sources = {"_ScrollTex"};
    for (int unit = 0; unit < std::ssize(sources); ++unit) {
        const auto* property = sources[unit].empty() ? nullptr : Find(sources[unit]);
        if (!property)
            continue;
        // Only a texture that was tiled or shifted repeats; any other would bleed at its edges.
        const auto* placing = Find(std::string(sources[unit]) + "_ST");
        (property->Picture ? property->Picture : Texture::White())->Bind(unit, placing != nullptr);
        // The sampler is named by its unit, not by its source. A lone _ScrollTex is thus read as
        // _MainTex, and its _ST has to follow under that name.
        shader.Set(kTextures[unit], unit);
        if (placing && sources[unit] != kTextures[unit])
            shader.Set(std::string(kTextures[unit]) + "_ST", placing->Value);
    }
}

Shader& SurfaceShader(uint32_t features) {
    static std::map<uint32_t, Shader> variants;
    if (const auto known = variants.find(features); known != variants.end())
        return known->second;
    std::string defines;
    for (const FeatureRow& row : kFeatures)
        if (features & row.Bit)
            defines.append("#define ").append(row.Define).append("\n");
    // Map nodes do not move when others are added, so references handed out earlier stay valid.
    // ScenePass relies on this when it compares shader addresses.
    return variants
        .try_emplace(features, WithSkyColour(ShaderSources::kSurfaceVertex), ShaderSources::kSurfaceFragment, defines)
        .first->second;
}

Shader& SkyShader() {
    static Shader shader(WithSkyColour(ShaderSources::kSkyVertex), ShaderSources::kSkyFragment);
    return shader;
}

Shader& ScreenShader() {
    static Shader shader(ShaderSources::kScreenVertex, ShaderSources::kScreenFragment);
    return shader;
}

}  // namespace Engine::Looks
