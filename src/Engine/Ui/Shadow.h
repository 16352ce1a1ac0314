#pragma once

#include "Engine/Ui/MeshEffect.h"

#include <span>

namespace Engine {

/// Draws a tinted copy of a graphic under it.
class Shadow : public MeshEffect {
public:
    Color EffectColor{0, 0, 0, 0.5f};
    Vec2 EffectDistance{0, -6};
    bool UseGraphicAlpha = true;

    static void Describe(Fields<Shadow>& fields);

    void ModifyMesh(UiMesh& mesh) override;

protected:
    /// One copy for each offset, the first lowest.
    void PutCopiesUnder(UiMesh& mesh, std::span<const Vec2> offsets) const;
};

}  // namespace Engine
