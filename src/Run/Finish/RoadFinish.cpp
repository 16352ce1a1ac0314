/*
 * Starts the listed particle systems together, and offers a routine that stops a single one later.
 */
#include "Run/Finish/RoadFinish.h"

#include "Engine/Render/ParticleSystem.h"

REGISTER_COMPONENT(RoadFinish);

void RoadFinish::Describe(Engine::Fields<RoadFinish>& fields) {
    fields.Add("FinishEffect", &RoadFinish::FinishEffect);
}

void RoadFinish::PlayFinishEffect() {
    for (const Ref<Engine::ParticleSystem>& effect : FinishEffect)
        effect->Play();
}

// The wait is a second, not a frame. The reference is taken by value because the coroutine
// outlives the call that starts it.
Engine::Routine RoadFinish::DelayOneFrame(Ref<Engine::ParticleSystem> particles) {
    co_await Engine::Seconds(1);
    particles->Stop();
}
