/*
 * Builds a graphic's indexed triangles and cuts them along straight lines. Vertices are only ever
 * appended until `Clear`, so indices handed out earlier stay valid.
 */
#include "Engine/Ui/UiMesh.h"

namespace Engine {
namespace {

// `Edge` is not blended; it comes from `a`.
UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {Lerp(a.Position, b.Position, t), Lerp(a.Tint, b.Tint, t), Lerp(a.Uv, b.Uv, t), a.Edge};
}

}  // namespace

uint32_t UiMesh::Add(const UiVertex& vertex) {
    Vertices.push_back(vertex);
    return Vertices.size() - 1;
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    Indices.insert(Indices.end(), {a, b, c});
}

void UiMesh::AddQuad(const Rect& rect, Color tint, const Rect& uv, float edge) {
    const uint32_t first = Vertices.size();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        Add({glm::mix(rect.Min, rect.Max, corner), tint, glm::mix(uv.Min, uv.Max, corner), edge});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

// Walks each triangle's sides, keeping corners on the inner side and adding a vertex wherever a
// side crosses the line. One corner inside gives 3 points, two give 4, hence the size of `kept`.
// Corners cut away stay in `Vertices` without an index.
void UiMesh::Clip(Vec2 point, Vec2 normal) {
    const auto side = [&](uint32_t index) { return glm::dot(Vertices[index].Position - point, normal); };
    const std::vector<uint32_t> triangles = std::exchange(Indices, {});
    for (size_t first = 0; first < triangles.size(); first += 3) {
        uint32_t kept[4];
        int count = 0;
        for (int corner = 0; corner < 3; ++corner) {
            const uint32_t from = triangles[first + corner];
            const uint32_t to = triangles[first + (corner + 1) % 3];
            if (side(from) >= 0)
                kept[count++] = from;
            if ((side(from) >= 0) != (side(to) >= 0))
                kept[count++] = Add(Between(Vertices[from], Vertices[to], InverseLerp(side(from), side(to), 0)));
        }
        // A fan from the first point: 4 points make two triangles, fewer than 3 make none.
        for (int last = 2; last < count; ++last)
            AddTriangle(kept[0], kept[last - 1], kept[last]);
    }
}

void UiMesh::Append(const UiMesh& other) {
    // Must run before the vertices are inserted, while the size is still the offset for the other
    // mesh's indices.
    for (const uint32_t index : other.Indices)
        Indices.push_back(index + Vertices.size());
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
}

void UiMesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

}  // namespace Engine
