/*
 * Slides a pressed button to the local height `PosY`, and decides at each enabling whether its
 * guide child shows.
 */
#include "Track/Items/BaffleButtonDownAni.h"

#include "Data/DataManager.h"
#include "Engine/Animation/Tween.h"

REGISTER_COMPONENT(BaffleButtonDownAni);

void BaffleButtonDownAni::Describe(Engine::Fields<BaffleButtonDownAni>& fields) {
    fields.Add("PosY", &BaffleButtonDownAni::PosY).Add("Duration", &BaffleButtonDownAni::Duration);
}

void BaffleButtonDownAni::DownAni() {
    Engine::Tween::LocalMoveY(Self(), PosY, Duration);
}

void BaffleButtonDownAni::OnEnable() {
    constexpr int kGuidedBaffles = 3;
    Self().Child(0).SetActive(DataManager::BaffleGuideShowCount <= kGuidedBaffles);
}

// A running press must not go on moving a button that has been switched off.
void BaffleButtonDownAni::OnDisable() {
    Engine::Tween::KillAll(Self());
}
