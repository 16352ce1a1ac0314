#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Mesh;

/// A mesh's submeshes with fewer triangles, over the same vertices. The surface moves by about `tolerance` at most;
/// open edges, creases and changes of colour stay where they are.
std::vector<std::vector<uint32_t>> Simplified(const Mesh& mesh, float tolerance);

}  // namespace Engine
