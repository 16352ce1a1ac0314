/*
 * Builds roads out of one-triangle pieces and checks the meshes that merging makes of them. Each
 * piece gets a material object of its own, so pieces can share a submesh only by the name of their
 * material. The tests cover large groups, positions in the world, and what is left below the road
 * afterwards.
 */
#include "Framework/Core/MergeUtils.h"
#include "Engine/Render/MeshRenderer.h"
#include "Support/EngineTest.h"

namespace {

class Merging : public EngineTest {
protected:
    /// One triangle on the last of that many vertices.
    void AddPiece(std::uint32_t vertices, std::string materialName, Vec3 position = {}) {
        auto& piece = Object::Create("Piece", Road)->Add<Engine::MeshRenderer>();
        piece.Self().SetLocalPosition(position);
        piece.Model = std::make_shared<Engine::Mesh>();
        piece.Model->Vertices.resize(vertices);
        // Needs at least three vertices, since the subtraction is unsigned and would wrap. Using
        // the last ones makes the highest index vertices - 1.
        piece.Model->Indices() = {vertices - 3, vertices - 2, vertices - 1};
        piece.SetMaterial(std::make_shared<Engine::Material>());
        piece.SharedMaterial()->Name = std::move(materialName);
    }

    static const Engine::Mesh& MeshOf(const Ref<Object>& merged) {
        return *merged->Require<Engine::MeshRenderer>().Model;
    }

    Ref<Object> Road = Object::Create("Road");
};

TEST_F(Merging, AGroupMayOutgrowSixteenBitIndices) {
    for (const int vertices : {30000, 30000, 60000, 9000})
        AddPiece(vertices, "Tile");

    const auto merged = MergeUtils::MergeMesh(*Road);

    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(MeshOf(merged[0]).VertexCount(), 60000);
    // The second group holds 60000 + 9000 vertices, so its last index is 68999, beyond the 65535
    // that sixteen bits can hold.
    EXPECT_EQ(MeshOf(merged[1]).Triangles().back(), 68999u);
}

TEST_F(Merging, KeepsPlacesInTheWorldAndLeavesOnlyTheMergedObjects) {
    Road->SetPosition({0, 0, 100});
    AddPiece(3, "Tile", {1, 0, 0});
    AddPiece(3, "Border");
    AddPiece(3, "Tile");
    Object::Create("Marker", Road);

    const Ref<Object> merged = MergeUtils::MergeMesh(*Road).at(0);
    // Lets a frame pass, so that the destroyed pieces and the marker are gone before the children
    // are counted.
    Step();

    // Three pieces give two submeshes, as both Tile pieces fall into one.
    EXPECT_EQ(MeshOf(merged).Submeshes.size(), 2u);
    EXPECT_EQ(merged->ToWorld(MeshOf(merged).Vertices[0].Position), Vec3(1, 0, 100));
    ASSERT_EQ(Road->ChildCount(), 1);
    EXPECT_EQ(Road->Child(0).Children(), std::vector{merged});
}

TEST_F(Merging, ThePiecesMayKeepTheirMeshes) {
    AddPiece(3, "Tile");
    AddPiece(6, "Tile");

    EXPECT_EQ(MeshOf(MergeUtils::MergeMesh4(*Road, true, false)).VertexCount(), 9);
    EXPECT_EQ(MeshOf(Road->Child(1)).VertexCount(), 6);
}

}  // namespace
