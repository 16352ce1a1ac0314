#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Texture.h"

namespace Engine {

class Object;

/// A portrait of one object, lit from over the viewer's shoulder and fitted to the picture.
struct Snapshot {
    Vec2 Size{256};
    float Yaw = 0;    // 0 looks along +z, 180 at the face of something that looks along +z
    float Pitch = 0;  // above 0 looks down
    float FieldOfView = 20;
    float Margin = 0.04f;  // share of the picture kept free on each side
    /// A ball to show instead of the whole object, as x, y, z and radius.
    std::optional<Vec4> Focus;
    Color Background = kClear;
    /// Its sky, if it has one, takes the place of the background.
    RenderSettings Air;

    static void Describe(Fields<Snapshot>& fields);

    /// Needs a GL context.
    Bitmap Take(Object& subject) const;
};

}  // namespace Engine
