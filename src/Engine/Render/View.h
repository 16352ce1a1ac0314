#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// A way of looking at the world: all that drawing needs to know of a camera.
struct View {
    Mat4 WorldToEye{1.0f};  // the eye looks along +z with y up
    Mat4 Projection{1.0f};
    float Alpha = 1.0f;  // fades whatever is drawn, for things inside a fading window

    bool IsOrthographic() const { return Projection[2][3] == 0.0f; }
    Vec3 Right() const { return Axis(0); }
    Vec3 Up() const { return Axis(1); }
    Vec3 Forward() const { return Axis(2); }
    Vec3 Eye() const { return Vec3(glm::inverse(WorldToEye)[3]); }

private:
    Vec3 Axis(int row) const {
        return glm::normalize(Vec3(WorldToEye[0][row], WorldToEye[1][row], WorldToEye[2][row]));
    }
};

}  // namespace Engine
