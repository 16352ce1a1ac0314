#pragma once

#include "Engine/Ui/Shadow.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Outlines a graphic with eight copies of it in the effect's colour.
class BetterOutline : public Engine::Shadow {
public:
    void ModifyMesh(Engine::UiMesh& mesh) override;
};

}  // namespace ZorvikFramework
