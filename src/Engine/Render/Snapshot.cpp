/*
 * Draws one object by itself into a bitmap. The enabled drawables below the subject, or a focus
 * ball, yield a cloud of world points, and a perspective view is fitted tightly around it. The
 * same drawables are then drawn into a larger multisampled target, which is resolved, shrunk to
 * the asked size and read back.
 */
#include "Engine/Render/Snapshot.h"

#include "Engine/Render/Gpu/ScenePass.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Object.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// Works on top of the multisampling: a picture 256 wide is drawn 512 wide and then shrunk.
constexpr int kSupersampling = 2;
constexpr int kSamples = 4;

std::vector<Ref<Drawable>> ShownBelow(Object& subject) {
    std::vector<Ref<Drawable>> shown = subject.GetAllBelow<Drawable>();
    // Disabled drawables must go before the framing too, or they would widen the crop without
    // being seen.
    std::erase_if(shown, [](const Ref<Drawable>& drawable) { return !drawable->IsEnabled(); });
    return shown;
}

// Goes by the triangles and not by the vertex list, so a vertex that no triangle uses does not
// count. Corners that triangles share come up repeatedly, which does not change the bounds.
std::vector<Vec3> CornersOf(const std::vector<Ref<Drawable>>& drawables, const View& view) {
    std::vector<Vec3> corners;
    for (const Ref<Drawable>& drawable : drawables) {
        const auto [mesh, toWorld] = drawable->GeometryFor(view);
        for (const uint32_t index : mesh ? mesh->Triangles() : std::vector<uint32_t>())
            corners.emplace_back(toWorld * Vec4(mesh->Vertices[index].Position, 1));
    }
    return corners;
}

/// Looks at the middle of the points and crops the picture to them.
View Framing(const Snapshot& shot, Quat rotation, const std::vector<Vec3>& points) {
    Bounds box;
    for (const Vec3& point : points)
        box.Add(point);
    // The floor keeps the distance above zero when all points coincide.
    const float radius = std::max(glm::length(box.Size()) / 2, 1e-3f);
    // At this distance the ball around the box just touches the edges of the field of view: a
    // radius of 1 at 20 degrees gives 1 / sin(10°) = 5.76.
    const float distance = radius / std::sin(glm::radians(shot.FieldOfView) / 2);
    const Mat4 toEye = glm::inverse(Compose(box.Center() - rotation * kForward * distance, rotation, Vec3(1)));

    const float near = distance / 10;
    Bounds seen;
    for (const Vec3& point : points) {
        const Vec3 ahead = toEye * Vec4(point, 1);
        // Slides each point along its line of sight onto the near plane, where x and y are in the
        // units that the frustum's edges are given in.
        seen.Add(ahead * near / ahead.z);
    }
    // World units on the near plane for each pixel. A margin of 0.04 on both sides leaves 0.92 of
    // the picture for the points. The larger of the two axes is then used for both, which keeps
    // the pixels square, and the tiny minimum avoids an empty frustum.
    const Vec2 perPixel = Vec2(seen.Size()) / shot.Size / (1 - 2 * shot.Margin);
    const Vec2 half = shot.Size * std::max({perPixel.x, perPixel.y, 1e-9f}) / 2.0f;
    const Vec2 low = Vec2(seen.Center()) - half, high = Vec2(seen.Center()) + half;
    const Mat4 centred = glm::frustum(-half.x, half.x, -half.y, half.y, near, distance * 10);
    // A shift in clip space is multiplied by w, so it moves the finished picture evenly. With
    // edges at 1 and 3, the middle at 2 would appear at 2 in a frustum of half width 1; the shift
    // of -4 / 2 brings it to 0.
    return {toEye, glm::translate(Mat4(1), Vec3(-(low + high) / (high - low), 0)) * centred};
}

}  // namespace

void Snapshot::Describe(Fields<Snapshot>& fields) {
    fields.Add("Size", &Snapshot::Size)
        .Add("Yaw", &Snapshot::Yaw)
        .Add("Pitch", &Snapshot::Pitch)
        .Add("FieldOfView", &Snapshot::FieldOfView)
        .Add("Margin", &Snapshot::Margin)
        .Add("Focus", &Snapshot::Focus)
        .Add("Background", &Snapshot::Background)
        .Add("Air", &Snapshot::Air);
}

Bitmap Snapshot::Take(Object& subject) const {
    const Quat rotation = FromEuler({Pitch, Yaw, 0});
    const std::vector<Ref<Drawable>> drawables = ShownBelow(subject);
    std::vector<Vec3> points;
    // The ball is framed by four points of its rim, turned to face the viewer; the drawables are
    // still all drawn. Without a focus, geometry is asked for with a view that has only the
    // rotation, since the eye's place follows from these very points.
    if (Focus)
        for (const Vec3& side : {kRight, -kRight, kUp, -kUp})
            points.push_back(Vec3(*Focus) + rotation * side * Focus->w);
    else
        points = CornersOf(drawables, {glm::mat4_cast(glm::inverse(rotation))});
    if (points.empty())
        throw Failure("{} shows nothing to take a picture of", subject.Path());

    ScenePass pass;
    pass.Begin(Framing(*this, rotation, points), Air);
    for (const Ref<Drawable>& drawable : drawables)
        pass.Add(*drawable);

    RenderTexture large(Size.x * kSupersampling, Size.y * kSupersampling, kSamples);
    large.BeginDrawing();
    large.Clear(Background);
    glEnable(GL_DEPTH_TEST);
    pass.Finish(Air.Sky != nullptr);
    large.Resolve();
    RenderTexture picture(Size.x, Size.y);
    Renderer::Blit(large, picture);
    return picture.Read();
}

}  // namespace Engine
