/*
 * Registers the component and makes its particle system available as a named field.
 */
#include "Run/EffectInCamera.h"

#include "Engine/Render/ParticleSystem.h"

REGISTER_COMPONENT(EffectInCamera);

void EffectInCamera::Describe(Engine::Fields<EffectInCamera>& fields) {
    fields.Add("SpeedLineParticleSystem", &EffectInCamera::SpeedLineParticleSystem);
}
