#pragma once

#include "Engine/Ui/UiComponent.h"
#include "Engine/Ui/UiMesh.h"

namespace Engine {

/// Changes the mesh of the graphic on its object before that is drawn.
class MeshEffect : public UiComponent {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

}  // namespace Engine
