/*
 * Recolours a mesh by where each vertex lies between the lowest and the highest along one axis,
 * and rounds the result to what a byte can hold.
 */
#include "Framework/Widgets/UIGradient.h"

#include <algorithm>
#include <cmath>

namespace ZorvikFramework {

namespace {

/// As a vertex stores it: a byte a channel, the nearest one, halves to the even one.
Engine::Color InWholeSteps(Engine::Color color) {
    // 0.5 * 255 = 127.5 goes to the even 128.
    const auto step = [](float channel) { return std::nearbyint(Engine::Clamp01(channel) * 255) / 255; };
    return {step(color.r), step(color.g), step(color.b), step(color.a)};
}

}  // namespace

REGISTER_COMPONENT(UIGradient);

void UIGradient::Describe(Engine::Fields<UIGradient>& fields) {
    fields.Add("GradientType", &UIGradient::GradientType)
        .Add("Offset", &UIGradient::Offset)
        .Add("gradient", &UIGradient::gradient);
}

void UIGradient::ModifyMesh(Engine::UiMesh& mesh) {
    // minmax needs at least one vertex.
    if (mesh.Vertices.empty())
        return;
    const int axis = GradientType == Direction::Vertical ? 1 : 0;
    const auto along = [axis](const Engine::UiVertex& vertex) { return vertex.Position[axis]; };
    const auto [low, high] = std::ranges::minmax(mesh.Vertices, {}, along);
    // Between -50 and 50, a vertex at 0 lies at 0.5; with Offset 0.2 the gradient is read at 0.3.
    for (Engine::UiVertex& vertex : mesh.Vertices)
        vertex.Tint =
            InWholeSteps(gradient.Evaluate(Engine::InverseLerp(along(low), along(high), along(vertex)) - Offset));
}

}  // namespace ZorvikFramework
