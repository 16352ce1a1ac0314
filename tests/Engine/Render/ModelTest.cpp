/*
 * Builds meshes and materials from short YAML texts and measures the result instead of comparing
 * vertices. Volume, the direction of normals and bounding boxes are enough to tell whether a shape
 * is closed, turned outwards and in its place. Model parses a text directly, while the test of
 * files mounts a temporary package and loads by path. The skinned tests move bones and measure the
 * posed triangles through ShownBy.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Package.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SkinnedRenderer.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

using namespace Engine;

namespace {

MeshPtr Model(std::string_view yaml) {
    return Mesh::FromData(Data::Parse(yaml, "model.yaml"));
}

/// Right only for a closed mesh whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    // Sums signed tetrahedra between this point and each triangle. On a closed mesh the choice of
    // point cancels out, but with the point off centre a hole or a face turned inwards changes the
    // sum.
    const Vec3 anywhere(3, -2, 5);
    const std::vector<uint32_t> indices = mesh.Triangles();
    const auto corner = [&](size_t i) { return mesh.Vertices[indices[i]].Position - anywhere; };
    double volume = 0;
    for (size_t i = 0; i < indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6.0;
    return volume;
}

// Counts triangle corners whose normal leans more than about 72 degrees (cosine 0.3) from the
// face's own direction. Triangles with almost no area have no usable direction and are skipped.
int NormalsAgainstTheirFace(const Mesh& mesh) {
    const std::vector<uint32_t> indices = mesh.Triangles();
    const auto corner = [&](size_t i) { return mesh.Vertices[indices[i]].Position; };
    int wrong = 0;
    for (size_t i = 0; i < indices.size(); ++i) {
        const size_t first = i - i % 3;
        const Vec3 face = glm::cross(corner(first + 1) - corner(first), corner(first + 2) - corner(first));
        // Written as "not greater", so that a NaN normal counts as wrong as well.
        wrong +=
            glm::length(face) > 1e-6f && !(glm::dot(glm::normalize(face), mesh.Vertices[indices[i]].Normal) > 0.3f);
    }
    return wrong;
}

// Gives the message of a Failure; any other exception passes through and fails the test. The text
// for success can't be mistaken for a message that begins with a file name.
std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "no failure";
}

// Bounds of the posed mesh in world space, taken over the vertices its triangles use, so that
// loose vertices can't widen the box. Bones scaled to nothing must not yield NaN.
Bounds ShownBy(Object& object) {
    const auto [mesh, toWorld] = object.GetBelow<SkinnedRenderer>()->GeometryFor({});
    Bounds box;
    for (const uint32_t index : mesh->Triangles()) {
        const Vec3 point = toWorld * Vec4(mesh->Vertices[index].Position, 1);
        EXPECT_FALSE(glm::any(glm::isnan(point)));
        box.Add(point);
    }
    return box;
}

using Models = EngineTest;

TEST_F(Models, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from the sizes. A box of 2 rounded by 1 is a unit sphere, and the rounded
    // cylinder is a middle part of length 2 plus one sphere. The torus has 2 * pi^2 * 2 * 0.25 =
    // pi^2, the extruded L an area of 3 times depth 2. The mirrored box stands three times around,
    // 2 * 3 = 6, and the repeated one gives 1 + 2 + 3 = 6, although its negative scale would turn
    // it inside out if left uncorrected.
    const std::pair<std::string_view, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"{box: 2, round: 1, steps: 12}", 4 * kPi / 3},
        {"{sphere: [1, 2, 0.5], sides: 64}", 4 * kPi / 3},
        {"{cylinder: [1, 2], sides: 64}", 2 * kPi},
        {"{cylinder: [1, 4], round: 1, sides: 64, steps: 16}", 2 * kPi + 4 * kPi / 3},
        {"{cone: [1, 3], sides: 64}", kPi},
        {"{torus: [2, 0.5], sides: 64, steps: 48}", kPi * kPi},
        {"{lathe: [[0, 1], [1, 1], [1, 0], [0, 0]], sides: 64}", kPi},
        {"{tube: [[0, 0, 0], [0, 0, 4]], radius: 1, flat: 0.5, roundEnds: false, sides: 64}", 2 * kPi},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
        {"{box: 1, position: [2, 0, 0], mirror: x, around: 3, faceted: true}", 6},
        {"{repeat: 3, box: [1, 1, $(i + 1)], scale: [-1, 1, 1]}", 6},
    };
    for (const auto& [yaml, volume] : cases) {
        const MeshPtr mesh = Model(yaml);
        // Two percent makes room for the flat sides that stand in for curves.
        EXPECT_NEAR(VolumeOf(*mesh), volume, volume * 0.02f) << yaml;
        EXPECT_EQ(NormalsAgainstTheirFace(*mesh), 0) << yaml;
    }
}

TEST_F(Models, MistakesNameFileAndLine) {
    for (const char* part : {"{box: 1, colour: red}", "{box: 1, sphere: 1}", "{tube: [[0, 0, 0]]}",
                             "{sphere: 1, sides: 2}", "{box: 1, mirror: w}", "{use: Nothing}", "{box: 1, slot: -1}"}) {
        // The faulty part is the second entry and stands on the second line, behind a valid one on
        // the first.
        const std::string failure = FailureOf([&] { Model(fmt::format("- box: 1\n- {}", part)); });
        EXPECT_TRUE(failure.starts_with("model.yaml:2")) << part << ": " << failure;
    }
}

TEST_F(Models, EntriesOfAFileBuildOnOneAnother) {
    const TempFolder package;
    ASSERT_TRUE(Files::Write(package / "Models/Kit.yaml", R"(
Brick: {params: {long: 1}, box: [1, 1, $long]}
Wall: [{use: Brick}, {use: Brick, with: {long: 4}, slot: 1, color: ff0000}]
Loop: {use: Loop})"));
    ASSERT_TRUE(Files::Write(package / "Materials/Kit.yaml",
                             "{Hair: {look: Hair, _Gloss: 2}, Red: {base: Hair, _Color: ff0000}}"));
    Package::Mount(package.Path());

    const MeshPtr wall = Mesh::Load("models/kit/wall");
    // The brick with its default length has volume 1 and the one with length 4 has volume 4.
    EXPECT_NEAR(VolumeOf(*wall), 5, 0.01f);
    ASSERT_EQ(wall->Submeshes.size(), 2u);
    EXPECT_EQ(wall->Vertices[wall->Submeshes[0][0]].Tint, kWhite);
    EXPECT_EQ(wall->Vertices[wall->Submeshes[1][0]].Tint, Color::FromRgb(0xff0000));
    // The same pointer, so a mesh is loaded once however its path is capitalised.
    EXPECT_EQ(wall, Mesh::Load("Models/Kit/Wall"));
    // A missing entry gives null, whereas one that uses itself is a mistake and throws.
    EXPECT_EQ(Mesh::Load("Models/Kit/Roof"), nullptr);
    EXPECT_THROW(Mesh::Load("Models/Kit/Loop"), Failure);

    const MaterialPtr red = Material::Load("Materials/Kit/Red");
    EXPECT_EQ(red->Shading, Look::Hair);
    EXPECT_EQ(red->GetFloat("_Gloss"), 2);
    // Red took shading and gloss from Hair; its colour must not have found its way back into the
    // base.
    EXPECT_EQ(Material::Load("Materials/Kit/Hair")->GetColor("_Color"), kWhite);
}

TEST_F(Models, CombiningMovesPiecesAndMayKeepThemApart) {
    const MeshPtr cube = Model("box: 1");
    // The second cube is stretched by 2 and mirrored, so it adds a volume of 2 if its faces are
    // turned outwards again, and reaches to 5 + 2 * 0.5 = 6.
    const Mesh::Piece pieces[] = {{cube}, {cube, Compose({5, 0, 0}, Quat(), {-2, 1, 1})}};

    const MeshPtr merged = Mesh::Combine(pieces, true);

    EXPECT_EQ(merged->Submeshes.size(), 1u);
    EXPECT_NEAR(VolumeOf(*merged), 3, 0.01f);
    EXPECT_FLOAT_EQ(merged->LocalBounds().Max.x, 6);
    EXPECT_EQ(Mesh::Combine(pieces, false)->Submeshes.size(), 2u);
}

TEST_F(Models, AnOwnMaterialIsCopiedOnceAndLeavesOthersAlone) {
    const Object& original = ParseTemplate("MeshRenderer: {Material: {_Gloss: 1}}");
    MeshRenderer &first = Instantiate(original)->Require<MeshRenderer>(),
                 &second = Instantiate(original)->Require<MeshRenderer>();

    const MaterialPtr own = first.OwnMaterial();
    own->SetFloat("_Gloss", 2);

    // The second call returns the same copy; a fresh one each time would lose the gloss set above.
    EXPECT_EQ(first.OwnMaterial(), own);
    EXPECT_EQ(second.SharedMaterial()->GetFloat("_Gloss"), 1);
    // A newly set material replaces the copy too, so the next own material starts from the shared
    // gloss of 1.
    first.SetMaterial(second.SharedMaterial());
    EXPECT_EQ(first.OwnMaterial()->GetFloat("_Gloss"), 1);
}

TEST_F(Models, SkinnedHairGrowsWithItsBonesAndFollowsThem) {
    // Ten bones hang below one another, each one unit further along x. Bones 0 to 2 have full
    // length, and Bone3, at x = 4, has an x scale of 0, which draws all the hair beyond it
    // together at that point.
    const Ref<Object> hair = Spawn(R"(
SkinnedRenderer: {Model: {tube: [[1, 0, 0], [10, 0, 0]], steps: 60, radius: 0.2, chain: Bone0}}
children: [{chain: 10, name: Bone$i, position: [1, 0, 0], scale: [$(i < 3), 1, 1]}])");
    EXPECT_NEAR(ShownBy(*hair).Max.x, 4, 0.1f);

    for (const char* bone : {"Bone3", "Bone4"})
        hair->FindBelow(bone)->SetLocalScale(1);
    // With Bone3 and Bone4 at full length, the hair now ends at Bone5, at x = 6.
    EXPECT_NEAR(ShownBy(*hair).Max.x, 6, 0.1f);

    hair->FindBelow("Bone2")->SetLocalEuler({0, 0, 90});
    hair->FindBelow("Bone7")->SetLocalEuler({0, 90, 0});
    // Measures a copy, which must carry over the pose and follow its own bones. The hair turns
    // upwards at Bone2, x = 3, and goes on for three bones to y = 3; its radius adds 0.2 to x.
    // Bone7 lies in the collapsed part, so its turn must not widen z beyond the thickness of 0.4.
    const Bounds bent = ShownBy(*Instantiate(*hair));
    EXPECT_NEAR(bent.Max.y, 3, 0.1f);
    EXPECT_NEAR(bent.Max.x, 3.2f, 0.1f);
    EXPECT_NEAR(bent.Size().z, 0.4f, 0.05f);
}

TEST_F(Models, AMirroredPartFollowsTheOtherSidesBone) {
    const Ref<Object> body = Spawn(R"(
SkinnedRenderer: {Model: {box: 1, position: [2, 0, 0], bone: RightArm, mirror: x}}
children: [{name: LeftArm}, {name: RightArm}])");

    body->Require("LeftArm").SetLocalX(-3);

    // The mirrored box spans -2.5 to -1.5 and moves by -3 with LeftArm, while the first one keeps
    // its edge at 2.5.
    EXPECT_FLOAT_EQ(ShownBy(*body).Min.x, -5.5f);
    EXPECT_FLOAT_EQ(ShownBy(*body).Max.x, 2.5f);
}

}  // namespace
