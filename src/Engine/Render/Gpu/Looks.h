#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"

#include <cstdint>

/// From materials to shaders. Each mix of features is a program of its own, so nothing pays for what it does not use.
/// But a program takes a megabyte, and a pause to compile, so whatever is nearly free is a uniform instead.
namespace Engine::Looks {

enum Feature : uint32_t {
    Lit = 1 << 0,
    Hair = 1 << 1,
    Gloss = 1 << 2,
    Blended = 1 << 3,
    Fog = 1 << 4,
    Bend = 1 << 5,
    Outline = 1 << 6,
    MainTexture = 1 << 7,
    ScrollTexture = 1 << 8,
    CrossFade = 1 << 9,
    Reflection = 1 << 10,
    Checker = 1 << 11,
    Progress = 1 << 12,
    Clip = 1 << 13,
    Text = 1 << 14,
};

/// A material as one component draws it.
struct Surface {
    const Material* Base = nullptr;
    const MaterialProperties* Overrides = nullptr;  // null when there are none

    const MaterialProperties::Property* Find(std::string_view name) const;
    float Number(std::string_view name, float fallback) const;
    /// The features that its look and its properties call for.
    uint32_t Features() const;
    /// Sets its properties, over its look's defaults, on the shader in use.
    void Apply(const Shader& shader) const;

    bool operator==(const Surface&) const = default;

private:
    /// A scrolling texture on its own is drawn as the main one, which spares a program.
    bool ScrollsAlone() const;
};

Shader& SurfaceShader(uint32_t features);
Shader& SkyShader();
Shader& ScreenShader();

}  // namespace Engine::Looks
