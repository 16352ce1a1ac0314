#pragma once

#include "Engine/Render/Mesh.h"

#include <vector>

namespace Engine::Shapes {

using Ring = std::vector<Vec3>;

/// Stretches a smooth skin over rings of equally many points, facing outwards whichever way they run.
/// A ring, or a point of every ring, given twice makes a crease. A closed ring repeats its first point.
/// Vertices are laid out ring by ring; u runs around and v along.
Mesh Loft(const std::vector<Ring>& rings);

/// The triangles, as indices, that fill an anticlockwise outline; they face +z.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline);

/// Turns a mesh inside out.
void Flip(Mesh& mesh);

}  // namespace Engine::Shapes
