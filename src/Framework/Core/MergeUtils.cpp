/*
 * Merges the meshes below an object so that they are drawn by fewer renderers. The variants share
 * one path: PiecesBelow collects the renderers, BatchByMaterial sorts their submeshes by material,
 * and Draw builds the result. MergeMesh3 takes the models from its sources, MergeMesh4 leaves them
 * in place, and MergeMesh2 draws into the parent itself and destroys the other pieces. MergeMesh
 * first splits the pieces into groups by vertex count and runs MergeMesh3 on each.
 */
#include "Framework/Core/MergeUtils.h"

#include "Engine/Render/MeshRenderer.h"
#include "Framework/Core/GameLog.h"

#include <algorithm>

namespace ZorvikFramework::MergeUtils {

namespace {

using Engine::Mesh;
using Engine::MeshRenderer;

/// What is drawn with one material.
struct Batch {
    Engine::MaterialPtr Material;
    std::vector<Mesh::Piece> Pieces;
};

std::vector<Ref<MeshRenderer>> PiecesBelow(Object& parent) {
    std::vector<Ref<MeshRenderer>> pieces = parent.GetAllBelow<MeshRenderer>();
    // Renderers without a model have nothing to add, among them those that MergeMesh3 has emptied.
    std::erase_if(pieces, [](const auto& piece) { return !piece->Model || piece->Self().IsBeingDestroyed(); });
    return pieces;
}

/// Materials of one name count as one. Those without a name are told apart by identity.
bool IsSameMaterial(const Engine::MaterialPtr& a, const Engine::MaterialPtr& b) {
    return a == b || (!a->Name.empty() && a->Name == b->Name);
}

std::vector<Batch> BatchByMaterial(const std::vector<Ref<MeshRenderer>>& pieces) {
    std::vector<Batch> batches;
    for (const Ref<MeshRenderer>& piece : pieces) {
        // Submeshes are sorted one by one, so a piece with two materials lands in two batches.
        for (int submesh = 0; submesh < std::ssize(piece->Model->Submeshes); ++submesh) {
            const Engine::MaterialPtr& material = piece->MaterialFor(submesh);
            auto batch =
                std::ranges::find_if(batches, [&](const Batch& b) { return IsSameMaterial(b.Material, material); });
            // The first material met stands for the whole batch, also for others of the same name.
            if (batch == batches.end())
                batch = batches.insert(batch, {material});
            // The world matrix puts the vertices into world space, which is why AddCombined sets
            // its object at the origin.
            batch->Pieces.push_back({piece->Model, piece->Self().WorldMatrix(), submesh});
        }
    }
    return batches;
}

/// Gives `object` one mesh, with a submesh for each batch.
void Draw(Object& object, std::span<const Batch> batches, bool mergeSubMeshes = false) {
    std::vector<Mesh::Piece> parts;
    std::vector<Engine::MaterialPtr> materials;
    for (const Batch& batch : batches) {
        // Each batch becomes a single submesh here, so parts and materials have to stay in the
        // same order.
        parts.push_back({Mesh::Combine(batch.Pieces, true)});
        materials.push_back(batch.Material);
    }
    // One submesh takes one material: three shrink to the first, and an empty list stays empty.
    if (mergeSubMeshes)
        materials.resize(std::min<std::size_t>(materials.size(), 1));
    MeshRenderer& renderer = object.GetOrAdd<MeshRenderer>();
    renderer.Model = Mesh::Combine(parts, mergeSubMeshes);
    renderer.SetMaterials(std::move(materials));
}

/// A child that sits at the world's origin, however its parent is placed.
Ref<Object> AddCombined(Object& parent) {
    const Ref<Object> combined = Object::Create(kCombinedName);
    combined->SetParent(parent, Engine::Keep::WorldPose);
    return combined;
}

void DestroyUnmergedChildren(Object& parent) {
    for (const Ref<Object>& child : parent.Children()) {
        // The name spares merged objects, those of earlier merges included.
        if (child->Name() != kCombinedName)
            child->Destroy();
    }
}

Ref<Object> Combine(Object& parent, const std::vector<Batch>& batches, bool mergeAll, bool deleteChildren) {
    const Ref<Object> combined = AddCombined(parent);
    if (mergeAll) {
        // One object with a submesh for each batch; otherwise each batch gets a child of its own,
        // named after its material.
        Draw(*combined, batches);
    } else {
        for (const Batch& batch : batches)
            Draw(*Object::Create(batch.Material->Name, combined), {&batch, 1});
    }
    if (deleteChildren)
        DestroyUnmergedChildren(parent);
    return combined;
}

}  // namespace

// The budget divides the running total, so it must be above zero. With 1000 and pieces of 400,
// 500, 300 and 900 vertices, the totals 400, 900, 1200 and 2100 give the groups 0, 0, 1 and 2.
std::vector<Ref<Object>> MergeMesh(Object& parent, bool deleteChildren, int vertexBudget) {
    std::vector<Ref<Object>> groups;
    int vertices = 0;
    // No total gives -1, so the first piece always opens a group.
    int lastGroup = -1;
    for (const Ref<MeshRenderer>& piece : PiecesBelow(parent)) {
        if (&piece->Self() == &parent)
            continue;  // it cannot move under a child of its own
        vertices += piece->Model->VertexCount();
        if (std::exchange(lastGroup, vertices / vertexBudget) != vertices / vertexBudget)
            groups.push_back(AddCombined(parent));
        piece->Self().SetParent(groups.back());
    }

    std::vector<Ref<Object>> merged;
    // Returns the merged object inside each group, not the group.
    for (const Ref<Object>& group : groups)
        merged.push_back(MergeMesh3(*group, true, true));
    // The moved pieces are no longer direct children, and the groups bear the spared name, so this
    // removes just what was left over.
    if (deleteChildren)
        DestroyUnmergedChildren(parent);
    return merged;
}

Ref<Object> MergeMesh3(Object& parent, bool mergeAll, bool deleteChildren) {
    const std::vector<Ref<MeshRenderer>> pieces = PiecesBelow(parent);
    const Ref<Object> combined = Combine(parent, BatchByMaterial(pieces), mergeAll, deleteChildren);
    // Pieces that are kept would otherwise be drawn a second time beside the merged mesh.
    for (const Ref<MeshRenderer>& piece : pieces)
        piece->Model = nullptr;
    return combined;
}

Ref<Object> MergeMesh4(Object& parent, bool mergeAll, bool deleteChildren) {
    const std::vector<Batch> batches = BatchByMaterial(PiecesBelow(parent));
    // These meshes are built just to log their vertex counts; Combine builds its own.
    for (const Batch& batch : batches)
        GameLog::Error("网格定点数{}", Mesh::Combine(batch.Pieces, true)->VertexCount());
    return Combine(parent, batches, mergeAll, deleteChildren);
}

void MergeMesh2(Object& parent, bool mergeSubMeshes) {
    const std::vector<Ref<MeshRenderer>> pieces = PiecesBelow(parent);
    // Reads the parent's own mesh, if it has one, before replacing it with the result.
    Draw(parent, BatchByMaterial(pieces), mergeSubMeshes);
    for (const Ref<MeshRenderer>& piece : pieces) {
        // The parent may be among the pieces, and now carries the merged mesh.
        if (&piece->Self() != &parent)
            piece->Self().Destroy();
    }
}

}  // namespace ZorvikFramework::MergeUtils
