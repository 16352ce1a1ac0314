#pragma once

#include "Engine/Render/Mesh.h"

#include <vector>

/// The parametric shapes that models are made of. Each is one white submesh.
namespace Engine::Shapes {

/// The ring that a lathe or a tube sweeps along its length.
struct Section {
    int Sides = 16;
    int Ribs = 0;            // pleats or strands around the ring
    float RibDepth = 0.1f;   // share of the radius
    float Twist = 0.0f;      // degrees from one end to the other
    Vec2 Arc{0.0f, 360.0f};  // degrees; a lathe counts from +z towards +x
};

struct TubeShape {
    std::vector<Vec3> Path;
    std::vector<float> Radii{0.1f};     // spread evenly over the path's points
    std::vector<float> Flatness{1.0f};  // thickness along `Up` over width, spread likewise
    Vec3 Up{0.0f, 0.0f, 1.0f};          // at the start; carried along the path without twisting
    bool RoundEnds = true;
    bool Closed = false;
    int Steps = 4;  // rings between two points of the path
};

struct Circle {
    float Radius;
    float Alpha;
};

/// Turns a profile of (radius, height) points about the y axis. A point given twice makes a sharp edge.
Mesh Lathe(const std::vector<Vec2>& profile, const Section& section);
Mesh Tube(const TubeShape& shape, const Section& section);
/// Centred; `steps` is the number of facets in a rounded edge.
Mesh Box(Vec3 size, float radius, int steps);
/// An outline in the xy plane, thickened to both sides; with no depth, a single face that looks along -z.
Mesh Extrude(std::vector<Vec2> outline, float depth, float bevel, int steps);
/// Circles in the xy plane, from the innermost out, with the alpha blending between them.
Mesh SoftDisc(int sides, const std::vector<Circle>& circles);

/// A smooth curve through the points, `steps` pieces between each two.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, int steps, bool closed);
/// Replaces each corner with a curve that begins `reach` before it.
std::vector<Vec2> Rounded(const std::vector<Vec2>& points, float reach, int steps, bool closed);
/// `steps` + 1 points of a circle, from one angle to the other, in degrees from +x towards +y.
std::vector<Vec2> Arc(Vec2 centre, float radius, float from, float to, int steps);
std::vector<Vec2> Star(int points, float outer, float inner);
/// About one unit across.
std::vector<Vec2> Heart(int steps);

}  // namespace Engine::Shapes
