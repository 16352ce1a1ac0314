#pragma once

#include "Engine/Render/Drawable.h"

namespace Engine {

/// Draws a mesh where its object is.
class MeshRenderer : public Drawable {
public:
    MeshPtr Model;

    static void Describe(Fields<MeshRenderer>& fields);

    Geometry GeometryFor(const View& view) override;
};

}  // namespace Engine
