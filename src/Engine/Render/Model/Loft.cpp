/*
 * Skins a grid of points with triangles and fills flat outlines. `Loft` takes normals from the
 * neighbouring points of the grid, then joins each point to the previous row and column. Normals
 * and winding come from the same directions, so they agree, and one `Flip` at the end corrects
 * both if the skin faces inwards. `Triangulate` is separate, and cuts corners off an outline until
 * none are left.
 */
#include "Engine/Render/Model/Loft.h"

#include <algorithm>
#include <numeric>

namespace Engine::Shapes {
namespace {

constexpr float kTouching = 1e-6f;

bool Coincide(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b) < kTouching;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec3 Around(const Ring& ring, size_t i) {
    const size_t last = ring.size() - 1;
    const bool closed = Coincide(ring.front(), ring.back());
    // A closed ring's last point repeats its first, so the seam steps over it. In A B C D A both
    // ends use D and B, and shade alike. An open ring's ends use themselves. A doubled point is
    // its own neighbour on one side, which makes the crease.
    const Vec3& before = i > 0 ? ring[i - 1] : ring[closed ? last - 1 : 0];
    const Vec3& after = i < last ? ring[i + 1] : ring[closed ? 1 : last];
    return after - before;
}

Vec3 NormalAt(const std::vector<Ring>& rings, size_t row, size_t column) {
    const size_t last = rings.size() - 1;
    const Ring& before = rings[row > 0 ? row - 1 : 0];
    const Ring& after = rings[std::min(row + 1, last)];
    Vec3 around = Around(rings[row], column);
    if (glm::length(around) < kTouching)  // a pole borrows its neighbours' direction
        around = Around(before, column) + Around(after, column);
    Vec3 along = after[column] - before[column];
    // When the first and last rings coincide the skin closes on itself, so both take the direction
    // across the seam and no edge shows.
    if ((row == 0 || row == last) && std::ranges::equal(rings.front(), rings.back(), Coincide))
        along = rings[1][column] - rings[last - 1][column];
    const Vec3 normal = glm::cross(around, along);
    // Where no direction can be found, up stands in for a normal that would otherwise be a
    // division by zero.
    return glm::length(normal) > 0.0f ? glm::normalize(normal) : Vec3(0.0f, 1.0f, 0.0f);
}

/// For each ring, its share of the way from the first to the last.
std::vector<float> Progress(const std::vector<Ring>& rings) {
    std::vector<float> progress(rings.size(), 0.0f);
    for (size_t row = 1; row < rings.size(); ++row) {
        progress[row] = progress[row - 1];
        for (size_t column = 0; column < rings[row].size(); ++column)
            progress[row] += glm::distance(rings[row][column], rings[row - 1][column]);
    }
    const float total = std::max(progress.back(), kTouching);
    for (float& value : progress)
        value /= total;
    return progress;
}

// Poles and creases put several vertices in one place, and the triangles between those have no
// area.
void AddUnlessFlat(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 &pa = mesh.Vertices[a].Position, &pb = mesh.Vertices[b].Position, &pc = mesh.Vertices[c].Position;
    if (!Coincide(pa, pb) && !Coincide(pb, pc) && !Coincide(pc, pa))
        mesh.Indices().insert(mesh.Indices().end(), {a, b, c});
}

// Adds up the signed volumes of the tetrahedra between the centre and each triangle. A flat sheet
// has its centre in its own plane and comes out near zero, so the small threshold leaves it as it
// is.
bool FacesInwards(const Mesh& mesh) {
    Vec3 centre(0.0f);
    for (const Vertex& vertex : mesh.Vertices)
        centre += vertex.Position / static_cast<float>(mesh.Vertices.size());
    float volume = 0.0f;
    const std::vector<uint32_t> indices = mesh.Triangles();
    const auto corner = [&](size_t i) { return mesh.Vertices[indices[i]].Position - centre; };
    for (size_t i = 0; i < indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
    return volume < -1e-9f;
}

// The corner must not turn clockwise, and no remaining point may lie in the triangle or on its
// edge. Points are compared by position, so a duplicate of a corner does not block the cut.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b) >= 0.0f && std::ranges::none_of(left, [&](uint32_t index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f &&
                      Cross(a - c, p - c) >= 0.0f;
           });
}

}  // namespace

// Needs at least two rings, each of at least two points.
Mesh Loft(const std::vector<Ring>& rings) {
    Mesh mesh;
    const auto columns = static_cast<uint32_t>(rings.front().size());
    const std::vector<float> progress = Progress(rings);
    for (uint32_t row = 0; row < rings.size(); ++row) {
        for (uint32_t column = 0; column < columns; ++column) {
            const Vec2 uv(static_cast<float>(column) / static_cast<float>(columns - 1), progress[row]);
            mesh.Vertices.push_back({rings[row][column], NormalAt(rings, row, column), uv});
            if (row > 0 && column > 0) {
                // With five columns, row 1 and column 1 give 6, and the triangles 0 1 6 and 0 6 5.
                const uint32_t here = row * columns + column;
                AddUnlessFlat(mesh, here - columns - 1, here - columns, here);
                AddUnlessFlat(mesh, here - columns - 1, here, here - 1);
            }
        }
    }
    if (FacesInwards(mesh))
        Flip(mesh);
    return mesh;
}

std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<uint32_t> triangles;
    // After a cut, `at` steps past the next corner, which spreads the cuts instead of fanning them
    // from one point. A square gives 3 0 1, then 1 2 3.
    for (size_t at = 0, refused = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const size_t count = left.size();
        const uint32_t a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
        // An outline that crosses itself runs out of ears; cutting anyway still ends with a cover.
        if (IsEar(outline, left, outline[a], outline[b], outline[c]) || ++refused > count) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            refused = 0;
        }
    }
    return triangles;
}

void Flip(Mesh& mesh) {
    for (Vertex& vertex : mesh.Vertices)
        vertex.Normal = -vertex.Normal;
    for (std::vector<uint32_t>& indices : mesh.Submeshes)
        std::ranges::reverse(indices);
}

}  // namespace Engine::Shapes
