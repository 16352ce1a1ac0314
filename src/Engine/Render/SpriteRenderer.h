#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Texture.h"

namespace Engine {

/// A picture standing in the world, in its object's xy plane.
class SpriteRenderer : public Drawable {
public:
    TexturePtr Picture;
    Vec2 Size{1};  // the box that the picture is fitted into
    Color Tint;

    static void Describe(Fields<SpriteRenderer>& fields);

    Geometry GeometryFor(const View& view) override;

private:
    const MaterialPtr& FallbackMaterial() const override { return EffectMaterial(); }
};

}  // namespace Engine
