#pragma once

#include "Engine/Render/Drawable.h"

namespace Engine {

/// A ribbon through some points that always faces the camera.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> Points;
    bool WorldSpace = false;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor;
    Color EndColor;

    static void Describe(Fields<LineRenderer>& fields);

    Geometry GeometryFor(const View& view) override;

private:
    const MaterialPtr& FallbackMaterial() const override { return EffectMaterial(); }

    Mesh m_mesh;
};

}  // namespace Engine
