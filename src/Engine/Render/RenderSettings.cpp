/*
 * Keeps the one set of fog, sky, light and bend values that the world is drawn with, and ties each
 * to a name for the field system.
 */
#include "Engine/Render/RenderSettings.h"

namespace Engine {

RenderSettings& RenderSettings::Current() {
    // Built on the first call; callers share this object by reference.
    static RenderSettings settings;
    return settings;
}

void RenderSettings::Describe(Fields<RenderSettings>& fields) {
    fields.Add("Fog", &RenderSettings::Fog)
        .Add("FogColor", &RenderSettings::FogColor)
        .Add("FogStart", &RenderSettings::FogStart)
        .Add("FogEnd", &RenderSettings::FogEnd)
        .Add("Sky", &RenderSettings::Sky)
        .Add("ToLight", &RenderSettings::ToLight)
        .Add("LightColor", &RenderSettings::LightColor)
        .Add("ShadeColor", &RenderSettings::ShadeColor)
        .Add("Bend", &RenderSettings::Bend)
        .Add("BendOffset", &RenderSettings::BendOffset);
}

}  // namespace Engine
