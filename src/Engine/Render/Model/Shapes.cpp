/*
 * Builds meshes by stacking rings of points and handing them to Loft. Lathe and Tube place a
 * section at each profile point or path station through SectionRing, while Extrude and Box let
 * Slab ask for an outline at a given inset and depth, then close it with caps. Rings of one shape
 * have equal numbers of points, and a point that is doubled on purpose marks a crease. The outline
 * makers at the end work in two dimensions and may close by repeating the first point, which
 * Extrude removes.
 */
#include "Engine/Render/Model/Shapes.h"

#include "Engine/Render/Model/Loft.h"

#include <algorithm>
#include <cmath>

namespace Engine::Shapes {
namespace {

// 0.6 is a turn of about 53 degrees: a hexagon's corners, at 60, are creased and an octagon's, at
// 45, are not.
constexpr float kSharpCorner = 0.6f;  // cosine of the turn beyond which an outline's corner is a crease
constexpr int kEndRings = 3;

// Zero steps give 0 instead of a division by zero. The result passes 1 when `step` does, which
// Curve uses to count points: step 7 of 5 is 1.4.
float Share(size_t step, size_t steps) {
    return static_cast<float>(step) / static_cast<float>(std::max<size_t>(steps, 1));
}

/// A Catmull-Rom curve through the points; `at` counts points.
template <class T>
T CurveAt(const std::vector<T>& points, float at, bool closed) {
    // The piece runs from b to c, with a and d shaping its ends. A closed curve wraps its indices,
    // so `at` 4 on four points is the first point again; an open one repeats its end points as the
    // missing neighbours.
    const int count = static_cast<int>(points.size());
    const int index = static_cast<int>(at);
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const T a = point(index - 1), b = point(index), c = point(index + 1), d = point(index + 2);
    const float t = at - static_cast<float>(index);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

template <class T>
std::vector<T> Curve(const std::vector<T>& points, int steps, bool closed) {
    std::vector<T> curve;
    // Needs at least one point, as an empty open list would wrap below zero. Four points at 3
    // steps give 10 points when open and 13 when closed, the last repeating the first.
    const size_t pieces = (closed ? points.size() : points.size() - 1) * steps;
    for (size_t i = 0; i <= pieces; ++i)
        curve.push_back(CurveAt(points, Share(i, steps), closed));
    return curve;
}

// The curve can swing below its values, so it is held at zero: 0, 0, 1 at a share of 0.25 would
// give -0.0625.
float Spread(const std::vector<float>& values, float share) {
    return std::max(0.0f, CurveAt(values, share * static_cast<float>(values.size() - 1), false));
}

/// The section around `centre`, beginning towards `up` and turning towards `side`.
Ring SectionRing(const Section& section, float share, Vec3 centre, Vec3 side, Vec3 up) {
    Ring ring;
    for (int i = 0; i <= section.Sides; ++i) {
        const float angle = glm::radians(glm::mix(section.Arc.x, section.Arc.y, Share(i, section.Sides)));
        // Runs from 0 on a rib's crest to 1 in the groove; with no ribs it stays 0. It uses the
        // angle before the twist, so the ribs turn along with the section. Four ribs have their
        // crests at 0, 90, 180 and 270 degrees.
        const float groove = 1.0f - std::abs(std::cos(angle * static_cast<float>(section.Ribs) / 2.0f));
        const float turned = angle + glm::radians(section.Twist) * share;
        ring.push_back(centre + (side * std::sin(turned) + up * std::cos(turned)) * (1.0f - section.RibDepth * groove));
    }
    // The sine of a full turn is not quite zero in floats, so the last point is copied to close
    // the ring exactly.
    if (section.Arc.y - section.Arc.x >= 360.0f)
        ring.back() = ring.front();
    return ring;
}

/// Where a tube is at one of its rings; the three directions are as long as the tube is thick that way.
struct Station {
    Vec3 Centre, Side, Up, Ahead;
};

// Carries one frame along the path: each station straightens the previous `up` against the new
// heading instead of starting from `shape.Up`, which keeps the tube from twisting by itself.
std::vector<Station> Stations(const TubeShape& shape) {
    const std::vector<Vec3> path = Curve(shape.Path, shape.Steps, shape.Closed);
    const size_t last = path.size() - 1;
    std::vector<Station> stations;
    Vec3 up = shape.Up;
    Vec3 ahead(0.0f, 1.0f, 0.0f);
    for (size_t i = 0; i <= last; ++i) {
        // The direction spans both neighbours. On a closed path the last point repeats the first,
        // so both ends look past it, to 1 and `last - 1`, and get the same heading.
        const Vec3 chord = path[i < last       ? i + 1
                                : shape.Closed ? 1
                                               : last] -
                           path[i > 0          ? i - 1
                                : shape.Closed ? last - 1
                                               : 0];
        // Repeated points leave no chord, and the previous heading then stays.
        ahead = glm::length(chord) > 0.0f ? glm::normalize(chord) : ahead;
        if (glm::length(glm::cross(up, ahead)) < 1e-3f)
            up = Vec3(ahead.y, ahead.z, -ahead.x);
        const Vec3 side = glm::normalize(glm::cross(up, ahead));
        up = glm::cross(ahead, side);
        const float radius = Spread(shape.Radii, Share(i, last));
        const float thickness = radius * Spread(shape.Flatness, Share(i, last));
        // `Ahead` has the smaller of the two half-widths, which sets how far a round end bulges.
        stations.push_back({path[i], side * radius, up * thickness, ahead * std::min(radius, thickness)});
    }
    return stations;
}

/// The rings that close a tube beyond `end`, outwards.
std::vector<Station> EndOf(const Station& end, float direction, bool round) {
    // An end that has already narrowed to nothing needs no cover.
    if (glm::length(end.Side) == 0.0f)
        return {};
    // Repeating the end ring makes a crease at the rim before the second ring closes it at the
    // centre.
    if (!round)
        return {end, {end.Centre, Vec3(0.0f), Vec3(0.0f), end.Ahead}};
    std::vector<Station> stations;
    for (int i = 1; i <= kEndRings; ++i) {
        const float angle = Share(i, kEndRings) * kPi / 2.0f;
        // The rings stand at 30, 60 and 90 degrees of a quarter circle. The last width is set to 0
        // outright, as the float cosine of 90 degrees is not exactly zero.
        const float width = i < kEndRings ? std::cos(angle) : 0.0f;
        stations.push_back(
            {end.Centre + end.Ahead * direction * std::sin(angle), end.Side * width, end.Up * width, end.Ahead});
    }
    return stations;
}

/// Covers the ring of a loft that starts at vertex `first` with a face looking along z.
void AddCap(Mesh& mesh, const Ring& ring, float direction) {
    // Creases and the closing point repeat positions in the ring; the triangulation gets each
    // once. The cap has vertices of its own, in the outline's order, so the indices fit and the
    // rim stays sharp.
    std::vector<Vec2> outline;
    for (const Vec3& point : ring) {
        if (outline.empty() || (glm::distance(Vec2(point), outline.back()) > 1e-6f &&
                                glm::distance(Vec2(point), outline.front()) > 1e-6f)) {
            outline.emplace_back(point);
        }
    }
    Mesh cap;
    for (const Vec2& point : outline)
        cap.Vertices.push_back({Vec3(point, ring.front().z), Vec3(0.0f, 0.0f, 1.0f)});
    cap.Indices() = Triangulate(outline);
    if (direction < 0.0f)
        Flip(cap);
    mesh.Append(cap);
}

void MapFlat(Mesh& mesh) {
    mesh.MarkChanged();
    const Bounds bounds = mesh.LocalBounds();
    // Stretches the picture over the x and y bounds: with x from -2 to 2, x = 1 maps to 0.75. The
    // small floor covers an outline without width or height.
    for (Vertex& vertex : mesh.Vertices)
        vertex.Uv = Vec2(vertex.Position - bounds.Min) / glm::max(Vec2(bounds.Max - bounds.Min), 1e-6f);
}

/// A solid from -depth/2 to depth/2 whose outline at a given inset is `ringAt`'s.
template <class RingAt>
Mesh Slab(float depth, float bevel, int steps, RingAt ringAt) {
    std::vector<Ring> rings;
    steps = bevel > 0.0f ? steps : 0;
    // Rings run from the back face to the front one. Depth 1, bevel 0.2 and 2 steps give insets
    // 0.2, 0.059 and 0 at z -0.5, -0.441 and -0.3, then the same mirrored. Without a bevel there
    // are just two rings.
    for (const float direction : {-1.0f, 1.0f}) {
        for (int i = 0; i <= steps; ++i) {
            const float angle = Share(direction < 0.0f ? steps - i : i, steps) * kPi / 2.0f;
            rings.push_back(ringAt(bevel * (1.0f - std::cos(angle)),
                                   direction * (depth / 2.0f - bevel * (1.0f - std::sin(angle)))));
        }
    }
    Mesh mesh = Loft(rings);
    if (steps > 0) {  // the bevel meets the faces without a crease
        // Counts on the loft's vertices lying ring after ring, so the first ones are the back rim
        // and the last ones the front rim.
        for (size_t i = 0; i < rings.front().size(); ++i) {
            mesh.Vertices[i].Normal = Vec3(0.0f, 0.0f, -1.0f);
            mesh.Vertices[mesh.Vertices.size() - 1 - i].Normal = Vec3(0.0f, 0.0f, 1.0f);
        }
    }
    AddCap(mesh, rings.front(), -1.0f);
    AddCap(mesh, rings.back(), 1.0f);
    MapFlat(mesh);
    return mesh;
}

// Sums twice the signed area, which is negative for a clockwise outline. Inset moves points to the
// left of the direction of travel, and that is inwards only when anticlockwise.
void MakeAnticlockwise(std::vector<Vec2>& outline) {
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - a.y * b.x;
    }
    if (area < 0.0f)
        std::ranges::reverse(outline);
}

// Inset normalises each edge, and an edge of no length has no direction; closed curves and full
// arcs bring such a repeat at their end.
void DropRepeats(std::vector<Vec2>& outline) {
    const auto touch = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    outline.erase(std::unique(outline.begin(), outline.end(), touch), outline.end());
    if (outline.size() > 1 && touch(outline.front(), outline.back()))
        outline.pop_back();
}

Ring Inset(const std::vector<Vec2>& outline, float inset, float z) {
    Ring ring;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // Moves both edges inwards by the same distance: a right angle between +x and +y, inset by
        // 0.1, shifts by (-0.1, 0.1). The floor of 0.25 limits the shift at very sharp corners.
        const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1.0f + glm::dot(in, out), 0.25f);
        // The doubling depends on the outline and not on the inset, so the rings of a slab match
        // point for point.
        ring.insert(ring.end(), glm::dot(in, out) < kSharpCorner ? 2 : 1, Vec3(outline[i] + mitre * inset, z));
    }
    ring.push_back(ring.front());
    return ring;
}

}  // namespace

Mesh Lathe(const std::vector<Vec2>& profile, const Section& section) {
    std::vector<Ring> rings;
    for (size_t i = 0; i < profile.size(); ++i) {
        // An arc's pole can fall just below zero through rounding.
        const float radius = std::max(profile[i].x, 0.0f);
        rings.push_back(SectionRing(section, Share(i, profile.size() - 1), {0.0f, profile[i].y, 0.0f},
                                    {radius, 0.0f, 0.0f}, {0.0f, 0.0f, radius}));
    }
    return Loft(rings);
}

Mesh Tube(const TubeShape& shape, const Section& section) {
    std::vector<Station> stations = Stations(shape);
    if (!shape.Closed) {
        const std::vector<Station> start = EndOf(stations.front(), -1.0f, shape.RoundEnds);
        const std::vector<Station> end = EndOf(stations.back(), 1.0f, shape.RoundEnds);
        // EndOf lists rings outwards, so the start's are put in backwards, outermost first.
        stations.insert(stations.begin(), start.rbegin(), start.rend());
        stations.insert(stations.end(), end.begin(), end.end());
    }
    std::vector<Ring> rings;
    for (const Station& station : stations) {
        // `rings.size()` is the index of the station at hand, so the twist is spread over the end
        // rings too.
        rings.push_back(
            SectionRing(section, Share(rings.size(), stations.size() - 1), station.Centre, station.Side, station.Up));
    }
    return Loft(rings);
}

Mesh Box(Vec3 size, float radius, int steps) {
    const Vec3 half = size / 2.0f;
    if (radius <= 0.0f)
        return Extrude({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, size.z, 0.0f, 0);
    // Staying just under half the smallest side keeps neighbouring corner arcs from touching.
    radius = std::min({radius, half.x, half.y, half.z}) * 0.999f;
    // The corner centres stay put while the arcs shrink; at the faces the inset equals the radius
    // and each arc falls together into its centre, with its number of points unchanged.
    return Slab(size.z, radius, steps, [&](float inset, float z) {
        Ring ring;
        float angle = 0.0f;
        for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            for (const Vec2& point : Arc(corner * (Vec2(half) - radius), radius - inset, angle, angle + 90.0f, steps))
                ring.emplace_back(point, z);
            angle += 90.0f;
        }
        ring.push_back(ring.front());
        return ring;
    });
}

Mesh Extrude(std::vector<Vec2> outline, float depth, float bevel, int steps) {
    // Repeats go first, so that the count below is of distinct neighbours; fewer than 3 enclose
    // nothing and give an empty mesh.
    DropRepeats(outline);
    MakeAnticlockwise(outline);
    if (outline.size() < 3)
        return {};
    if (depth > 0.0f) {
        // Holding the bevel under half the depth leaves a strip of wall between the two bevels:
        // depth 1 allows 0.499.
        return Slab(depth, std::min(bevel, depth * 0.499f), steps,
                    [&](float inset, float z) { return Inset(outline, inset, z); });
    }
    Mesh face;
    AddCap(face, Inset(outline, 0.0f, 0.0f), -1.0f);
    MapFlat(face);
    return face;
}

Mesh SoftDisc(int sides, const std::vector<Circle>& circles) {
    std::vector<Ring> rings;
    for (const Circle& circle : circles) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : Arc({}, circle.Radius, 0, 360, sides))
            ring.emplace_back(point, 0);
    }
    Mesh mesh = Loft(rings);
    // Each circle has `sides` + 1 vertices, so with 10 sides vertices 0 to 10 take the first alpha
    // and 11 to 21 the second.
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        Vertex& vertex = mesh.Vertices[i];
        vertex = {vertex.Position, -kForward, Vec2(vertex.Position) + 0.5f,
                  kWhite.WithAlpha(circles[i / (sides + 1)].Alpha)};
    }
    return mesh;
}

std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, int steps, bool closed) {
    return Curve(points, steps, closed);
}

std::vector<Vec2> Rounded(const std::vector<Vec2>& points, float reach, int steps, bool closed) {
    std::vector<Vec2> rounded;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = points[i];
        if (!closed && (i == 0 || i == count - 1)) {
            rounded.push_back(corner);
            continue;
        }
        const auto towards = [&](Vec2 other) {
            // Stopping at 0.49 of an edge keeps the curves of two neighbouring corners apart,
            // however long the reach.
            return glm::mix(corner, other, std::min(0.49f, reach / std::max(glm::distance(corner, other), 1e-6f)));
        };
        const Vec2 from = towards(points[(i + count - 1) % count]), to = towards(points[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = Share(step, steps);
            // Mixing twice gives a quadratic curve that leaves and arrives along the edges.
            // Halfway, with ends (1, 0) and (0, 1) about a corner at the origin, it is at (0.25,
            // 0.25).
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

std::vector<Vec2> Arc(Vec2 centre, float radius, float from, float to, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(from, to, Share(i, steps)));
        points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

std::vector<Vec2> Star(int points, float outer, float inner) {
    std::vector<Vec2> outline = Arc(Vec2(0.0f), 1.0f, 90.0f, 450.0f, points * 2);
    // The full turn ends on its first point. Without that copy, five points leave 10 corners,
    // outer at even indices, beginning with a tip straight up.
    outline.pop_back();
    for (size_t i = 0; i < outline.size(); ++i)
        outline[i] *= i % 2 == 0 ? outer : inner;
    return outline;
}

std::vector<Vec2> Heart(int steps) {
    std::vector<Vec2> outline{{0.0f, -0.45f}};
    for (const std::vector<Vec2>& lobe :
         {Arc({0.23f, 0.17f}, 0.27f, -45.0f, 148.4f, steps), Arc({-0.23f, 0.17f}, 0.27f, 31.6f, 225.0f, steps)}) {
        // The lobes meet on the middle line at 148.4 and 31.6 degrees, so the second one leaves
        // out its first point.
        outline.insert(outline.end(), lobe.begin() + (outline.size() > 1 ? 1 : 0), lobe.end());
    }
    return outline;
}

}  // namespace Engine::Shapes
