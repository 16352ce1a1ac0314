#pragma once

#include "Engine/Render/LineRenderer.h"

namespace Engine {

/// A line along the way its object has lately come; it starts at the object.
class TrailRenderer : public LineRenderer {
public:
    float Time = 0.3f;  // seconds that a point of the trail lasts

    static void Describe(Fields<TrailRenderer>& fields);

    void Clear();

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    std::vector<double> m_births;  // of the points
};

}  // namespace Engine
