#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework::MathParabola {

/// The point at `t` on an arc that rises `height` above the middle of the line from `start` to `end`.
template <class Point>
Point Parabola(Point start, Point end, float height, float t) {
    Point point = Engine::Lerp(start, end, t);
    point.y += 4 * height * t * (1 - t);
    return point;
}

}  // namespace ZorvikFramework::MathParabola
