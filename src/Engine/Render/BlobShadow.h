#pragma once

#include "Engine/Render/Drawable.h"

namespace Engine {

/// A soft round shadow lying flat at its object's feet.
class BlobShadow : public Drawable {
public:
    Vec2 Radius{0.5f};  // along x and z
    Color Tint = Color::FromRgb(0x3b2460, 0.3f);
    /// Above 0, the shadow falls on the first solid at most this far below, and fades with the distance.
    float Reach = 0;

    static void Describe(Fields<BlobShadow>& fields);

    Geometry GeometryFor(const View& view) override;

private:
    const MaterialPtr& FallbackMaterial() const override;
};

}  // namespace Engine
