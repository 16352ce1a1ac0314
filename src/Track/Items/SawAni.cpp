/*
 * Starts an endless slide on the first frame and turns the blade on each update; either part may
 * be absent.
 */
#include "Track/Items/SawAni.h"

#include "Data/DataManager.h"
#include "Engine/Animation/Tween.h"

REGISTER_COMPONENT(SawAni);

void SawAni::Describe(Engine::Fields<SawAni>& fields) {
    fields.Add("Saw", &SawAni::Saw)
        .Add("MoveType", &SawAni::MoveType)
        .Add("TargetDistance", &SawAni::TargetDistance)
        .Add("Duration", &SawAni::Duration)
        .Add("RotateSaw", &SawAni::RotateSaw)
        .Add("RotateType", &SawAni::RotateType)
        .Add("RotateRate", &SawAni::RotateRate);
}

void SawAni::OnFirstFrame() {
    if (!Saw)
        return;
    Vec3 farEnd = Saw->LocalPosition();
    // Only the chosen axis changes: from (1, 0, 0), X with a distance of 3 slides x between 1 and
    // 3.
    farEnd[static_cast<int>(MoveType)] = TargetDistance;
    // A negative setting leaves the saw its own `Duration`; zero already overrides it.
    const float developerDuration = DataManager::SawMoveSpeed;
    Engine::Tween::LocalMove(Saw, farEnd, developerDuration >= 0 ? developerDuration : Duration)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(Engine::kForever, Engine::Loop::Yoyo);
}

void SawAni::OnUpdate() {
    if (!RotateSaw)
        return;
    Vec3 turn;
    turn[static_cast<int>(RotateType)] = RotateRate;
    RotateSaw->Rotate(turn);
}
