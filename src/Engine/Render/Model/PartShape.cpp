/*
 * Builds the mesh for the shape that a part's data names. ReadShape looks the part's keys up in a
 * table of readers, and a reader gets both the value under its key and the whole part, from which
 * it takes settings such as sides and steps. Round shapes become a profile or path with a section
 * to sweep; flat ones become an outline that goes through Thickened to Extrude. Facet counts pass
 * one range check, so a bad number is reported at its own key.
 */
#include "Engine/Render/Model/PartShape.h"

#include "Engine/Core/Fields.h"
#include "Engine/Render/Model/Shapes.h"

namespace Engine {
namespace {

using namespace Shapes;

constexpr int kMostFacets = 1024;

// The fallback is checked like a given value: 257 ribs without `sides` ask for 1028 sides, which
// is over the limit, and the failure names `sides`.
int Count(const Data& part, std::string_view key, int fallback, int least) {
    const int count = part.Get(key, fallback);
    if (count < least || count > kMostFacets)
        part[key].Fail("'{}' must be from {} to {}", key, least, kMostFacets);
    return count;
}

int Steps(const Data& part, int fallback) {
    return Count(part, "steps", fallback, 1);
}

template <class Point>
std::vector<Point> Points(const Data& node, size_t least) {
    const auto points = node.As<std::vector<Point>>();
    if (points.size() < least)
        node.Fail("this needs at least {} points", least);
    return points;
}

// A list must hold at least one value, because a tube spreads the values over its length by
// counting from the first to the last.
std::vector<float> OneOrMany(const Data& node, float fallback) {
    return node.IsList() ? Points<float>(node, 1) : std::vector{node ? node.As<float>() : fallback};
}

// Four sides to a rib sample its crest, its groove and the slopes between: 5 ribs give 20 sides of
// 18 degrees each.
Section SectionOf(const Data& part, int sides) {
    const int ribs = Count(part, "ribs", 0, 0);
    return {Count(part, "sides", ribs > 0 ? ribs * 4 : sides, 3), ribs, part.Get("ribDepth", ribs > 0 ? 0.15f : 0.0f),
            part.Get("twist", 0.0f), part.Get("arc", Vec2(0, 360))};
}

/// Applies `smooth` or `round`.
std::vector<Vec2> Softened(const Data& part, std::vector<Vec2> points, bool closed) {
    // `smooth` wins where both are set.
    if (part.Get("smooth", false))
        return Smoothed(points, Steps(part, 3), closed);
    if (const float reach = part.Get("round", 0.0f); reach > 0)
        return Rounded(points, reach, Steps(part, 3), closed);
    return points;
}

/// Gives each sharp corner of a profile twice, which makes it a crease.
std::vector<Vec2> Creased(const std::vector<Vec2>& profile) {
    constexpr float kSharp = 0.55f;  // cosine of the turn
    std::vector<Vec2> creased{profile.front()};
    for (size_t i = 1; i + 1 < profile.size(); ++i) {
        const Vec2 in = profile[i] - profile[i - 1], out = profile[i + 1] - profile[i];
        // Scaling the limit by both lengths avoids a division. A point already given twice has an
        // edge of length zero, compares 0 < 0 and is not doubled again, while a right angle
        // compares 0 with a positive limit and is.
        creased.insert(creased.end(), glm::dot(in, out) < kSharp * glm::length(in) * glm::length(out) ? 2 : 1,
                       profile[i]);
    }
    creased.push_back(profile.back());
    return creased;
}

// Softening comes first, so that creases are sought among the gentler turns it leaves; the other
// way round, corners would be doubled and then rounded away.
Mesh Turned(const Data& part, const std::vector<Vec2>& profile) {
    return Lathe(Creased(Softened(part, profile, false)), SectionOf(part, 16));
}

// The one `steps` key serves both the softening, where it falls back to 3, and the bevel, where it
// falls back to 2.
Mesh Thickened(const Data& part, const std::vector<Vec2>& outline) {
    return Extrude(Softened(part, outline, true), part.Get("depth", 0.0f), part.Get("bevel", 0.0f), Steps(part, 2));
}

Mesh Transformed(const Mesh& mesh, Vec3 euler, Vec3 scale) {
    Mesh result;
    result.Append(mesh, Compose({}, FromEuler(euler), scale));
    return result;
}

Mesh ReadBox(const Data& part, const Data& size) {
    return Box(size.As<Vec3>(), part.Get("round", 0.0f), Steps(part, 2));
}

// Turns an arc of radius 1 and then stretches it, so unequal radii give an ellipsoid. With 14
// sides the arc has 8 steps from pole to pole.
Mesh ReadSphere(const Data& part, const Data& radii) {
    const Section section = SectionOf(part, 14);
    const Vec2 band = part.Get("band", Vec2(-90, 90));
    return Transformed(Lathe(Arc({}, 1, band.x, band.y, Steps(part, section.Sides / 2 + 1)), section), {},
                       radii.As<Vec3>());
}

Mesh ReadCylinder(const Data& part, const Data& size) {
    const Vec2 corner = size.As<Vec2>() * Vec2(1, 0.5f);
    // Radius 1, height 1 and round 2 give 0.4995. At the full half height the two arcs would meet
    // in a repeated point, which makes a crease.
    const float round = std::min({part.Get("round", 0.0f), corner.x, corner.y}) * 0.999f;
    if (round <= 0)
        return Turned(part, {{0, -corner.y}, {corner.x, -corner.y}, corner, {0, corner.y}});
    // These arcs skip Turned, which would apply `round` a second time.
    std::vector<Vec2> profile{{0, -corner.y}};
    for (const float side : {-1.0f, 1.0f}) {
        const float from = side < 0 ? -90 : 0;
        std::ranges::copy(Arc((corner - round) * Vec2(1, side), round, from, from + 90, Steps(part, 3)),
                          std::back_inserter(profile));
    }
    profile.emplace_back(0, corner.y);
    return Lathe(profile, SectionOf(part, 16));
}

Mesh ReadCone(const Data& part, const Data& size) {
    const Vec2 corner = size.As<Vec2>() * Vec2(1, 0.5f);
    return Turned(part, {{0, -corner.y}, {corner.x, -corner.y}, {0, corner.y}});
}

Mesh ReadTorus(const Data& part, const Data& size) {
    const auto radii = size.As<Vec2>();
    // Starting at -180 degrees puts the profile's two ends on the inner side of the ring.
    return Lathe(Arc({radii.x, 0}, radii.y, -180, 180, Steps(part, 8)), SectionOf(part, 20));
}

Mesh ReadLathe(const Data& part, const Data& profile) {
    return Turned(part, Points<Vec2>(profile, 2));
}

Mesh ReadTube(const Data& part, const Data& path) {
    return Tube({Points<Vec3>(path, 2), OneOrMany(part["radius"], 0.1f), OneOrMany(part["flat"], 1),
                 part.Get("up", kForward), part.Get("roundEnds", true), part.Get("closed", false), Steps(part, 5)},
                SectionOf(part, 8));
}

Mesh ReadExtrusion(const Data& part, const Data& outline) {
    return Thickened(part, Points<Vec2>(outline, 3));
}

Mesh ReadStar(const Data& part, const Data& size) {
    const auto radii = size.As<Vec2>();
    return Thickened(part, Star(Count(part, "points", 5, 2), radii.x, radii.y));
}

Mesh Scaled(const Data& part, std::vector<Vec2> outline, const Data& size) {
    // Scaling comes before softening, so `round` is measured in the part's units and not in those
    // of the unit outline.
    for (Vec2& point : outline)
        point *= size.As<Vec2>();
    return Thickened(part, outline);
}

Mesh ReadHeart(const Data& part, const Data& size) {
    // `sides` counts both lobes: 16 gives 8 steps to each, and an odd 7 gives 3.
    return Scaled(part, Heart(Count(part, "sides", 16, 6) / 2), size);
}

Mesh ReadDisc(const Data& part, const Data& radii) {
    const Section section = SectionOf(part, 16);
    // An arc of less than a full turn is closed by a straight chord: 0 to 180 degrees is half a
    // disc.
    return Scaled(part, Arc({}, 1, section.Arc.x, section.Arc.y, section.Sides), radii);
}

Mesh ReadQuad(const Data& part, const Data& size) {
    return Scaled(part, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, size);
}

Mesh ReadPlane(const Data& part, const Data& size) {
    return Transformed(ReadQuad(part, size), {90, 0, 0}, Vec3(1));
}

const std::map<std::string_view, Mesh (*)(const Data& part, const Data& value)> kShapes{
    {"box", ReadBox},     {"sphere", ReadSphere}, {"cylinder", ReadCylinder}, {"cone", ReadCone}, {"torus", ReadTorus},
    {"lathe", ReadLathe}, {"tube", ReadTube},     {"extrude", ReadExtrusion}, {"star", ReadStar}, {"heart", ReadHeart},
    {"disc", ReadDisc},   {"quad", ReadQuad},     {"plane", ReadPlane},
};

// Holds the keys that the readers above look up in a part; a new setting must be added here for
// IsShapeKey to know it.
constexpr std::string_view kSettings[] = {"sides",     "steps",  "round", "smooth", "ribs",  "ribDepth",
                                          "twist",     "arc",    "band",  "radius", "flat",  "up",
                                          "roundEnds", "closed", "depth", "bevel",  "points"};

}  // namespace

Mesh ReadShape(const Data& part) {
    // Optional, because a shape may itself come out as an empty mesh and must still count as the
    // part's one shape.
    std::optional<Mesh> mesh;
    for (const auto& [key, value] : part.Entries()) {
        const auto shape = kShapes.find(key);
        if (shape == kShapes.end())
            continue;
        if (mesh)
            value.Fail("a part has one shape; '{}' needs a part of its own", key);
        mesh = shape->second(part, value);
    }
    return mesh ? std::move(*mesh) : Mesh();
}

bool IsShapeKey(std::string_view key) {
    return kShapes.contains(key) || std::ranges::count(kSettings, key) > 0;
}

}  // namespace Engine
