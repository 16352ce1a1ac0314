/*
 * Rebuilds a mesh as shifted, tinted copies followed by the original, which therefore ends up on
 * top.
 */
#include "Engine/Ui/Shadow.h"

namespace Engine {

REGISTER_COMPONENT(Shadow);

void Shadow::Describe(Fields<Shadow>& fields) {
    fields.Add("EffectColor", &Shadow::EffectColor)
        .Add("EffectDistance", &Shadow::EffectDistance)
        .Add("UseGraphicAlpha", &Shadow::UseGraphicAlpha);
}

void Shadow::ModifyMesh(UiMesh& mesh) {
    PutCopiesUnder(mesh, {&EffectDistance, 1});
}

void Shadow::PutCopiesUnder(UiMesh& mesh, std::span<const Vec2> offsets) const {
    // The mesh is cleared next, and each copy must start from vertices not yet shifted or tinted.
    const UiMesh original = mesh;
    mesh.Clear();
    for (const Vec2& offset : offsets) {
        mesh.Append(original);
        // Just the vertices that this round appended.
        for (UiVertex& vertex : std::span(mesh.Vertices).last(original.Vertices.size())) {
            vertex.Position += offset;
            vertex.Tint = EffectColor.WithAlpha(EffectColor.a * (UseGraphicAlpha ? vertex.Tint.a : 1));
        }
    }
    mesh.Append(original);
}

}  // namespace Engine
