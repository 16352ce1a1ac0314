#include "Framework/Widgets/UIGradient.h"

#include <algorithm>

namespace ZorvikFramework {

REGISTER_COMPONENT(UIGradient);

void UIGradient::Describe(Engine::Fields<UIGradient>& fields) {
    fields.Add("GradientType", &UIGradient::GradientType)
        .Add("Offset", &UIGradient::Offset)
        .Add("gradient", &UIGradient::gradient);
}

void UIGradient::ModifyMesh(Engine::UiMesh& mesh) {
    if (mesh.Vertices.empty())
        return;
    const int axis = GradientType == Direction::Vertical ? 1 : 0;
    const auto along = [axis](const Engine::UiVertex& vertex) { return vertex.Position[axis]; };
    const auto [low, high] = std::ranges::minmax(mesh.Vertices, {}, along);
    for (Engine::UiVertex& vertex : mesh.Vertices) {
        // A shape's soft edge is a rim of clear vertices, which must stay clear.
        if (vertex.Tint.a > 0)
            vertex.Tint = gradient.Evaluate(Engine::InverseLerp(along(low), along(high), along(vertex)) - Offset);
    }
}

}  // namespace ZorvikFramework
