#pragma once

#include "Framework/Framework.h"

/// Slides the moving platform from one side of the road to the other, with a short rest at each.
/// Its object stands at the platform's leftmost lane.
class MoveStageController : public Engine::Component {
public:
    int Width = 0;  // in lanes
    bool isCanMove = true;

    /// For a new platform, which sets off to the right.
    void Init(int width);

private:
    void OnUpdate() override;

    bool m_moveRight = true;
    std::optional<float> m_restLeft;  // seconds, while it stands at an end
};
