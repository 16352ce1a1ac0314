#pragma once

#include "Engine/Render/Mesh.h"

namespace Engine {

enum class ParticleForm { Glow, Disc, Ring, Square, Star, Sparkle, Heart };

/// A white shape one unit across in the xy plane. Soft edges are vertex alpha, which is cheaper than a texture.
const Mesh& MeshOf(ParticleForm form);

}  // namespace Engine
