#pragma once

#include "Framework/Framework.h"

/// Spins a saw's blade, and slides it to and fro along its rail.
class SawAni : public Engine::Component {
public:
    enum class ERotateType { X, Y, Z };

    Ref<Object> Saw;  // the part that slides; none for a saw that stands
    ERotateType MoveType = ERotateType::X;
    float TargetDistance = 0;  // the local coordinate of the far end
    float Duration = 1;        // seconds, one way

    Ref<Object> RotateSaw;  // the part that spins
    ERotateType RotateType = ERotateType::Z;
    float RotateRate = 0;  // degrees a frame

    static void Describe(Engine::Fields<SawAni>& fields);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
};
