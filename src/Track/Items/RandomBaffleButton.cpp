/*
 * Deals three fixed x positions at random to the first three children, so no two buttons share a
 * place.
 */
#include "Track/Items/RandomBaffleButton.h"

#include "Engine/Core/Random.h"

REGISTER_COMPONENT(RandomBaffleButton);

void RandomBaffleButton::OnEnable() {
    constexpr float kRaisedY = 0.05f;
    std::array places{-1.66f, 0.0f, 1.66f};
    Engine::Random::Shuffle(places);
    for (int button = 0; button < std::ssize(places); ++button)
        Self().Child(button).SetLocalPosition({places[button], kRaisedY, 0});
}
