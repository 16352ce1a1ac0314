#pragma once

#include "Engine/Core/Data.h"
#include "Engine/Render/Mesh.h"

namespace Engine {

/// Paints, places, binds and copies a part's mesh, as its keys say.
void FinishPart(const Data& part, Mesh& mesh);

bool IsFinishKey(std::string_view key);

}  // namespace Engine
