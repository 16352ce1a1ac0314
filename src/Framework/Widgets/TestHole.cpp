/*
 * Builds a mesh of the element's own rectangle less that of another element, and rounds the hole's
 * corners with fans of triangles. The hole is measured on creation, and every frame while
 * realtimeRefresh is set; BuildMesh works from the last measurement.
 */
#include "Framework/Widgets/TestHole.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(TestHole);

void TestHole::Describe(Engine::Fields<TestHole>& fields) {
    fields.Inherit<Graphic>()
        .Add("inner_trans", &TestHole::inner_trans)
        .Add("Radius", &TestHole::Radius)
        .Add("TriangleNum", &TestHole::TriangleNum)
        .Add("realtimeRefresh", &TestHole::realtimeRefresh)
        .Add("ShowHollowOut", &TestHole::ShowHollowOut);
}

void TestHole::CalcBounds() {
    if (inner_trans)
        m_hole = inner_trans->RectIn(Self());
}

void TestHole::OnUpdate() {
    if (realtimeRefresh)
        CalcBounds();
}

void TestHole::BuildMesh(Engine::UiMesh& mesh) {
    // Vertices 0 to 3 are the outer corners and 4 to 7 the inner, clockwise from the bottom left.
    for (const Engine::Rect& rect : {Frame().LocalRect(), m_hole}) {
        for (const Vec2 corner : {rect.Min, Vec2(rect.Min.x, rect.Max.y), rect.Max, Vec2(rect.Max.x, rect.Min.y)})
            mesh.Add({corner, GetColor()});
    }
    if (!ShowHollowOut) {
        mesh.Indices = {0, 1, 2, 2, 3, 0};
        return;
    }
    // Two triangles for each side of the frame: left, top, right, bottom.
    mesh.Indices = {0, 1, 4, 1, 4, 5, 1, 5, 2, 2, 5, 6, 2, 6, 3, 6, 3, 7, 4, 7, 3, 0, 4, 3};
    AddCorner(mesh, m_hole.Min, {1, 1}, 180);
    AddCorner(mesh, {m_hole.Min.x, m_hole.Max.y}, {1, -1}, 90);
    AddCorner(mesh, m_hole.Max, {-1, -1}, 0);
    AddCorner(mesh, {m_hole.Max.x, m_hole.Min.y}, {-1, 1}, 270);
}

// A fan from a square corner of the hole to the arc that rounds it.
void TestHole::AddCorner(Engine::UiMesh& mesh, Vec2 apex, Vec2 inwards, float startDegrees) const {
    // A hole 200 wide with Radius 10 gets corners of 20. The floor of 2 keeps two corners from
    // taking more than the width.
    const float radius = m_hole.Width() / std::max(Radius, 2.0f);
    const int triangles = std::max(TriangleNum, 1);
    const std::uint32_t first = mesh.Add({apex, GetColor()});
    for (int i = 0; i <= triangles; ++i) {
        const float angle = glm::radians(startDegrees + 90.0f * i / triangles);
        // The arc's centre lies one radius inwards on both axes. At the bottom left, 180 degrees
        // lands on the left edge and 270 on the bottom one.
        const std::uint32_t onArc =
            mesh.Add({apex + (inwards + Vec2(std::cos(angle), std::sin(angle))) * radius, GetColor()});
        if (i > 0)
            mesh.AddTriangle(first, onArc - 1, onArc);
    }
}

}  // namespace ZorvikFramework
