#pragma once

#include "Framework/Framework.h"

namespace Engine {
class ParticleSystem;
}

/// Holds the effects that travel with the camera.
class EffectInCamera : public Engine::Component {
public:
    static inline Ref<EffectInCamera> Instance;

    Ref<Engine::ParticleSystem> SpeedLineParticleSystem;

    static void Describe(Engine::Fields<EffectInCamera>& fields);

private:
    void OnCreate() override { Instance = this; }
};
