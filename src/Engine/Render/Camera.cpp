/*
 * Turns a camera's fields and its object's pose into view matrices, and converts between world
 * points, screen points and rays. HalfExtent is the common base of these, so drawing and picking
 * agree on what is seen at a distance.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Host/Screen.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("FieldOfView", &Camera::FieldOfView)
        .Add("Orthographic", &Camera::Orthographic)
        .Add("OrthographicSize", &Camera::OrthographicSize)
        .Add("Near", &Camera::Near)
        .Add("Far", &Camera::Far)
        .Add("Depth", &Camera::Depth)
        .Add("CullingMask", &Camera::CullingMask)
        .Add("Clear", &Camera::Clear)
        .Add("Background", &Camera::Background)
        .Shorthand("Target", [](Camera& to, const Data& node) { to.Target = RenderTexture::FromData(node); })
        .Carry(&Camera::Target);
}

Roster<Camera>& Camera::Live() {
    static Roster<Camera> live;
    return live;
}

Ref<Camera> Camera::Main() {
    // The first match in the roster wins, and the result is null when no live camera has the tag.
    Ref<Camera> main;
    Live().ForEach([&](Camera& camera) {
        if (!main && camera.Self().Tag() == "MainCamera")
            main = camera;
    });
    return main;
}

Signal<Camera&>& Camera::OnAboutToDraw() {
    static Signal<Camera&> signal;
    return signal;
}

Vec2 Camera::PixelSize() const {
    return Target ? Target->Size() : Screen::Size();
}

// At 60 degrees and a distance of 10, half the height is 5.77; an orthographic camera ignores the
// distance.
Vec2 Camera::HalfExtent(float distance) const {
    const float height = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    return {height * PixelSize().x / PixelSize().y, height};
}

View Camera::CurrentView() const {
    // The projection takes its extents at the near plane. The unit scale below keeps the object's
    // own scale out of the picture.
    const Vec2 half = HalfExtent(Near);
    return {glm::inverse(Compose(Self().Position(), Self().Rotation(), Vec3(1))),
            Orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, Near, Far)
                         : glm::frustum(-half.x, half.x, -half.y, half.y, Near, Far)};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 seen = glm::inverse(Self().Rotation()) * (world - Self().Position());
    const Vec2 half = HalfExtent(seen.z);
    // In perspective, a point level with the camera has no extent to divide by, and is put at the
    // screen's centre. A negative z in the result means the point is behind.
    const Vec2 share = half.y != 0 ? Vec2(seen) / half : Vec2(0);
    return {(share + 1.0f) / 2.0f * PixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec2 share = Vec2(screen) / PixelSize() * 2.0f - 1.0f;
    return Self().Position() + Self().Rotation() * Vec3(share * HalfExtent(screen.z), screen.z);
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    // Joining a near and a far point suits both projections. The ray starts on the near plane, so
    // distances along it count from there.
    const Vec3 origin = ScreenToWorld({pixel, Near});
    return {origin, Normalized(ScreenToWorld({pixel, Far}) - origin)};
}

}  // namespace Engine
