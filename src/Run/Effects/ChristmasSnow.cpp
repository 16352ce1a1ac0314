/*
 * Plays or stops the snow as GameManager's signal says. OnFirstFrame subscribes and then applies
 * the present state by hand, since a signal sent before that would not have reached it.
 */
#include "Run/Effects/ChristmasSnow.h"

#include "Engine/Render/ParticleSystem.h"
#include "Run/GameManager.h"

REGISTER_COMPONENT(ChristmasSnow);

void ChristmasSnow::Describe(Engine::Fields<ChristmasSnow>& fields) {
    fields.Add("snowEffect", &ChristmasSnow::snowEffect);
}

void ChristmasSnow::OnFirstFrame() {
    GameManager::Instance().Action_PlayChristmasSnow.Add(this, [this](bool on) { PlayChristmasSnow(on); });
    PlayChristmasSnow(GameManager::Instance().IsChirstmasScene);  // the first song may be chosen already
}

void ChristmasSnow::PlayChristmasSnow(bool on) {
    if (on)
        snowEffect->Play();
    else
        snowEffect->Stop();
}
