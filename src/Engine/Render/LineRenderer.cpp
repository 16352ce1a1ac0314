/*
 * Builds a strip of quads anew for each view it is asked about, in one mesh the component owns, so
 * the returned pointer shows the latest view's strip.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Drawable>()
        .Add("Points", &LineRenderer::Points)
        .Add("WorldSpace", &LineRenderer::WorldSpace)
        .Add("StartWidth", &LineRenderer::StartWidth)
        .Add("EndWidth", &LineRenderer::EndWidth)
        .Add("StartColor", &LineRenderer::StartColor)
        .Add("EndColor", &LineRenderer::EndColor);
}

Drawable::Geometry LineRenderer::GeometryFor(const View& view) {
    m_mesh.Clear();
    const int last = std::ssize(Points) - 1;
    const Vec3 eye = view.Eye();
    const auto pointAt = [&](int i) {
        // Clamping lets an end point stand in for its missing neighbour, so each end takes the
        // direction of its single stretch.
        const Vec3& point = Points[std::clamp(i, 0, last)];
        return WorldSpace ? point : Self().ToWorld(point);
    };
    // Fewer than two points give no direction, so the mesh stays empty.
    for (int i = 0; i <= last && last > 0; ++i) {
        // Goes by index, not distance: three points have shares 0, 0.5 and 1.
        const float share = InverseLerp(0, last, i);
        const Vec3 sight = view.IsOrthographic() ? view.Forward() : Normalized(pointAt(i) - eye);
        const Vec3 across =
            Normalized(glm::cross(pointAt(i + 1) - pointAt(i - 1), sight)) * Lerp(StartWidth, EndWidth, share);
        const uint32_t first = m_mesh.Vertices.size();
        for (const float side : {0.0f, 1.0f})
            m_mesh.Vertices.push_back(
                {pointAt(i) + across * (side - 0.5f), -sight, {side, share}, Lerp(StartColor, EndColor, share)});
        if (i > 0)
            m_mesh.Indices().insert(m_mesh.Indices().end(),
                                    {first - 2, first, first + 1, first - 2, first + 1, first - 1});
    }
    // The vertices are already in world space, so no matrix goes with them.
    return {&m_mesh};
}

}  // namespace Engine
