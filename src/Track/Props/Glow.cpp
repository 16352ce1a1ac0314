/*
 * Lifts its object 2 units at each road contact but the first, which just clears the flag.
 */
#include "Track/Props/Glow.h"

#include "Data/ObjectTagType.h"
#include "Engine/Physics/Collider.h"

REGISTER_COMPONENT(Glow);

void Glow::OnContactBegin(Engine::Collider& other) {
    constexpr float kRise = 2;
    if (other.Self().Tag() == ObjectTagType::Road && !std::exchange(m_isFirstEnterRoad, false))
        Self().Translate(Engine::kUp * kRise);
}
