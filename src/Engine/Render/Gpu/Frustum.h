#pragma once

#include "Engine/Core/Math.h"

#include <algorithm>
#include <array>

namespace Engine {

/// The part of some space that a matrix projects onto the screen.
class Frustum {
public:
    /// Nothing whose depth is beyond `reach` counts as seen.
    Frustum(const Mat4& toClip, float reach) {
        const Mat4 rows = glm::transpose(toClip);
        m_planes = {rows[3] + rows[0],
                    rows[3] - rows[0],
                    rows[3] + rows[1],
                    rows[3] - rows[1],
                    rows[3] + rows[2],
                    rows[3] - rows[2],
                    Vec4(0.0f, 0.0f, 0.0f, reach) - rows[3]};
    }

    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
            const Vec3 farthestInside = glm::mix(box.Min, box.Max, glm::greaterThan(Vec3(plane), Vec3(0.0f)));
            return glm::dot(Vec3(plane), farthestInside) + plane.w >= 0.0f;
        });
    }

private:
    std::array<Vec4, 7> m_planes;
};

}  // namespace Engine
