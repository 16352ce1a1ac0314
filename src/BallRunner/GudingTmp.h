#pragma once

#include "Framework/Framework.h"

class Player;

/// The point that the camera and the log follow: at the ball's height, but over the middle of the road's lanes, so
/// that steering does not shake the picture.
class GudingTmp : public Engine::Component {
public:
    float LocalPosX = 0;

    void ChangePosition();
    void OnPlayerEnterRoad() { ChangePosition(); }

private:
    void OnPhysicsStep() override;
    Vec3 PlaceBeside(const Player& ball);

    float m_lastY = 0;  // the ball's, when it was last upright
};
