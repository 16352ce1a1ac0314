#pragma once

#include "Engine/Core/Data.h"
#include "Engine/Render/Mesh.h"

namespace Engine {

/// The shape that a part of a model names, white and not yet placed; empty for a part that only holds others.
Mesh ReadShape(const Data& part);

/// Whether a part's key is a shape, or a setting of one.
bool IsShapeKey(std::string_view key);

}  // namespace Engine
