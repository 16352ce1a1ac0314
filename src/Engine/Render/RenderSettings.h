#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Render/Material.h"

namespace Engine {

/// The light, air and sky of the world.
struct RenderSettings {
    bool Fog = false;
    Color FogColor = Color::FromRgb(0xffe3ea);  // also the sky's horizon
    float FogStart = 45;
    float FogEnd = 60;
    MaterialPtr Sky;  // of the look `Sky`; none for the default one

    Vec3 ToLight{-0.45f, 0.75f, -0.5f};  // turns with the camera's heading, so that no face is ever in the dark
    Color LightColor;
    Color ShadeColor = Color::FromRgb(0xd4b8dc);  // of the side turned away from the light

    /// The curved world: x bends the distance to the left and y bends it up, by a thousandth of the square of how
    /// far it lies beyond `BendOffset`.
    Vec2 Bend;
    Vec2 BendOffset;

    static RenderSettings& Current();
    static void Describe(Fields<RenderSettings>& fields);
};

}  // namespace Engine
