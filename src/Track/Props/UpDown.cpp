/*
 * Starts an endless yoyo tween in the first frame, between the local position the object has at
 * that moment and `WorldDistance`.
 */
#include "Track/Props/UpDown.h"

#include "Engine/Animation/Tween.h"

REGISTER_COMPONENT(UpDown);

void UpDown::Describe(Engine::Fields<UpDown>& fields) {
    fields.Add("WorldDistance", &UpDown::WorldDistance).Add("Speed", &UpDown::Speed);
}

void UpDown::OnFirstFrame() {
    Engine::Tween::Value(this, Self().LocalPosition(), WorldDistance, Speed, [this](Vec3 place) {
        Self().SetLocalPosition(place);
    }).SetLoops(Engine::kForever, Engine::Loop::Yoyo);
}
