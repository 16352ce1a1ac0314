/*
 * Applies finishing steps to a part's mesh, in the order of `kSteps` and not in the order the keys
 * are written. Colours are measured before the part is moved, and bones are bound once its
 * vertices are settled. Copying round an axis and mirroring come last, so the copies carry
 * everything done before. A step runs when one of its keys is present, whatever the value, so the
 * yes-or-no steps check theirs themselves.
 */
#include "Engine/Render/Model/PartFinish.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Gradient.h"
#include "Engine/Render/Model/Loft.h"

namespace Engine {
namespace {

constexpr int kMostSlots = 16;

size_t AxisOf(const Data& node, std::string_view axes) {
    const size_t axis = axes.find(node.Text());
    // "xy" would be found at 0 as well, hence the check for a single letter.
    if (node.Text().size() != 1 || axis == axes.npos)
        node.Fail("'{}' is not one of the axes {}", node.Text(), axes);
    return axis;
}

void Replace(Mesh& mesh, const Mat4& transform) {
    Mesh moved;
    // `Append` also takes care of normals, skin runs and the winding under a negative scale.
    moved.Append(mesh, transform);
    mesh = std::move(moved);
}

void Paint(const Data& part, Mesh& mesh) {
    const auto gradient = part["color"].As<Gradient>();
    const size_t axis =
        AxisOf(part.Has("along") ? part["along"] : part.WithText(part.Has("tube") ? "v" : "y"), "xyzuvr");
    const Bounds bounds = mesh.LocalBounds();
    for (Vertex& vertex : mesh.Vertices) {
        // The lower limit keeps a flat part from dividing by zero.
        const Vec3 inBox = (vertex.Position - bounds.Min) / glm::max(bounds.Size(), 1e-6f);
        // In the order of the letters "xyzuvr". The last is the distance from the middle of the
        // texture square: uv (1, 0.5) gives 1, and a corner about 1.41.
        const float shares[] = {inBox.x,     inBox.y,     inBox.z,
                                vertex.Uv.x, vertex.Uv.y, glm::length(vertex.Uv * 2.0f - 1.0f)};
        // Multiplies, so inner parts keep their own colours under the outer one's tint.
        vertex.Tint = vertex.Tint * gradient.Evaluate(shares[axis]);
    }
}

void Facet(const Data& part, Mesh& mesh) {
    if (!part["faceted"].As<bool>())
        return;
    // Skin runs refer to vertices by position, and the list is about to be rebuilt.
    if (!mesh.Skin.empty())
        part.Fail("a faceted part cannot hold parts that name bones");
    std::vector<Vertex> vertices;
    for (std::vector<uint32_t>& indices : mesh.Submeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.Vertices[indices[i + k]].Position; };
            const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            for (uint32_t& index : std::span(indices).subspan(i, 3)) {
                // Each corner gets a vertex of its own, as a shared one could not hold several
                // normals. The limit turns a triangle without area into a zero normal instead of a
                // division by zero.
                vertices.emplace_back(mesh.Vertices[index]).Normal = normal / std::max(glm::length(normal), 1e-20f);
                index = vertices.size() - 1;
            }
        }
    }
    mesh.Vertices = std::move(vertices);
}

void Line(const Data& part, Mesh& mesh) {
    if (!part["twoSided"].As<bool>())
        return;
    // The back needs its own vertices because its normals are opposite: a quad goes from 4
    // vertices to 8. Flipping a copy leaves the front alone.
    Mesh lining;
    lining.Append(mesh);
    Shapes::Flip(lining);
    mesh.Append(lining);
}

void Place(const Data& part, Mesh& mesh) {
    Replace(mesh, Compose(part.Get("position", Vec3(0)), part.Get("rotation", Quat()), part.Get("scale", Vec3(1))));
}

/// Lays what is drawn in the xy plane on the +z side of an ellipsoid; its z becomes its height above the surface.
void Wrap(const Data& part, Mesh& mesh) {
    const Data& ball = part["onto"];
    ball.AllowOnly({"sphere", "position"});
    const Vec3 radii = ball.Require("sphere").As<Vec3>(), centre = ball.Get("position", Vec3(0));
    for (Vertex& vertex : mesh.Vertices) {
        const Vec2 across = Vec2(vertex.Position - centre) / Vec2(radii);
        // Points beyond the ellipsoid's outline are held at its rim, where the height is 0. With
        // radii of 2 about the origin, x = 1.2 gives 0.6 across and 0.8 up, so z grows by 1.6.
        const Vec3 onUnitBall(across, std::sqrt(std::max(1 - glm::dot(across, across), 0.0f)));
        vertex.Position.z += centre.z + onUnitBall.z * radii.z;
        // Dividing by the radii once more gives the ellipsoid's normal, which differs from the
        // direction to the point unless it is a sphere.
        vertex.Normal = FromToRotation(kForward, Normalized(onUnitBall / radii)) * vertex.Normal;
    }
    mesh.MarkChanged();
}

void MoveToSlot(const Data& part, Mesh& mesh) {
    const int slot = part["slot"].As<int>();
    if (slot < 0 || slot >= kMostSlots)
        part["slot"].Fail("a slot is from 0 to {}", kMostSlots - 1);
    std::vector<uint32_t> all = mesh.Triangles();
    // Inner parts lose their own slots here. Slot 2 leaves three submeshes, the first two empty.
    mesh.Submeshes.clear();
    mesh.Indices(slot) = std::move(all);
}

/// Later runs win, so the part's own goes before those of the parts inside it.
void Bind(const Data& part, Mesh& mesh) {
    const Data& bones = part[part.Has("chain") ? "chain" : "bone"];
    const auto names = bones.IsList() ? bones.As<std::vector<std::string>>() : std::vector{bones.Text()};
    if (names.empty())
        bones.Fail("name at least one bone");
    const bool descends = part.Has("chain");
    // The run covers the vertices present now, so later steps that add more must bring runs of
    // their own, as `Append` does.
    mesh.Skin.insert(mesh.Skin.begin(), {0, static_cast<uint32_t>(mesh.Vertices.size()), names, descends,
                                         part.Get("blend", descends ? 1.0f : 0.5f)});
}

void RepeatAround(const Data& part, Mesh& mesh) {
    const int count = part["around"].As<int>();
    Vec3 axis(0);
    axis[part.Has("axis") ? AxisOf(part["axis"], "xyz") : 1] = 1;
    Mesh all;
    for (int i = 0; i < count; ++i)
        all.Append(mesh, glm::mat4_cast(AngleAxis(360.0f * i / count, axis)));
    mesh = std::move(all);
}

std::string OtherSide(const std::string& bone) {
    // Replaces in one direction only, since doing both in turn would undo the first. A name with
    // neither word stays the same.
    return bone.find("Left") != bone.npos ? ReplaceAll(bone, "Left", "Right") : ReplaceAll(bone, "Right", "Left");
}

void Mirror(const Data& part, Mesh& mesh) {
    Vec3 scale(1);
    scale[AxisOf(part["mirror"], "xyz")] = -1;
    Mesh image;
    image.Append(mesh, glm::scale(Mat4(1), scale));
    // The image follows the opposite limb: a run on "LeftArm" is bound to "RightArm".
    for (SkinRun& run : image.Skin)
        std::ranges::transform(run.Bones, run.Bones.begin(), OtherSide);
    mesh.Append(image);
}

struct Step {
    std::vector<std::string_view> Keys;  // any of them calls for the step
    void (*Run)(const Data& part, Mesh& mesh);
};

const Step kSteps[] = {
    {{"color"}, Paint},   {{"faceted"}, Facet},   {{"twoSided"}, Line},      {{"position", "rotation", "scale"}, Place},
    {{"onto"}, Wrap},     {{"slot"}, MoveToSlot}, {{"bone", "chain"}, Bind}, {{"around"}, RepeatAround},
    {{"mirror"}, Mirror},
};

}  // namespace

void FinishPart(const Data& part, Mesh& mesh) {
    for (const Step& step : kSteps)
        if (std::ranges::any_of(step.Keys, [&](std::string_view key) { return part.Has(key); }))
            step.Run(part, mesh);
}

bool IsFinishKey(std::string_view key) {
    // These three tune other steps and call for none themselves, so they are missing from the
    // table.
    return key == "along" || key == "axis" || key == "blend" ||
           std::ranges::any_of(kSteps, [&](const Step& step) { return std::ranges::count(step.Keys, key) > 0; });
}

}  // namespace Engine
