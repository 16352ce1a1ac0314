/*
 * Moves the meshes at and below the object into the object's own space, joins them into one mesh
 * and switches the source objects off.
 */
#include "Run/Finish/CombineMeshes.h"

#include "Engine/Render/MeshRenderer.h"

REGISTER_COMPONENT(CombineMeshes);

void CombineMeshes::CombineMeshe() {
    const Engine::Mat4 toOwnSpace = glm::inverse(Self().WorldMatrix());
    std::vector<Engine::Mesh::Piece> pieces;
    std::vector<Engine::MaterialPtr> materials;
    for (const Ref<Engine::MeshRenderer>& part : Self().GetAllBelow<Engine::MeshRenderer>()) {
        pieces.push_back({part->Model, toOwnSpace * part->Self().WorldMatrix()});
        // Pieces and materials are pushed in step, so each submesh finds its material at the same
        // index; only the first material of a part is carried over.
        materials.push_back(part->MaterialFor(0));
        // The object itself stays active when it is among the parts, because it draws the result.
        part->Self().SetActive(&part->Self() == &Self());
    }

    Engine::MeshRenderer& whole = Self().GetOrAdd<Engine::MeshRenderer>();
    whole.Model = Engine::Mesh::Combine(pieces, false);
    whole.SetMaterials(std::move(materials));
}
