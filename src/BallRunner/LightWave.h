#pragma once

#include "Framework/Framework.h"

/// A band of light that runs down the road ahead of the ball.
class LightWave : public Engine::Component {
public:
    /// Runs for `delayTime` seconds of play, on a road that has `deltaTime` seconds left.
    void Show(float deltaTime, float delayTime);
    void SetActive(bool active) { Self().SetActive(active); }

    /// Moves to the ball's road, once it is not running.
    void ChangePosByEnterRoad();
    void ChangePosImm();

private:
    void OnFirstFrame() override { SetActive(false); }
    Engine::Routine Run(float ratio, float seconds);
    Engine::Routine ChangePosWhenStill();

    bool m_isMoving = false;
    Engine::RoutineHandle m_changePosCor;
};
