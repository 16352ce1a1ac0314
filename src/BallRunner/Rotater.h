#pragma once

#include "Framework/Framework.h"

/// Spins a ball, the log or the turntable, at a speed that the run changes.
class Rotater : public Engine::Component {
public:
    Vec3 RotateSpeed;  // degrees a physics step

    static void Describe(Engine::Fields<Rotater>& fields);

    void Stop() { RotateSpeed = {}; }
    /// To that many times the speed it started with.
    void AddRotateSpeed(float mul) { RotateSpeed = m_oriRotateSpeed * mul; }
    void ResetRotateSpeedImm() { AddRotateSpeed(1); }
    void ResetRotateSpeed(float duration);

private:
    void OnCreate() override { m_oriRotateSpeed = RotateSpeed; }
    void OnPhysicsStep() override { Self().Rotate(RotateSpeed); }

    Vec3 m_oriRotateSpeed;
};
