/*
 * Declares a component that plays or stops one particle system, which must be set before the first
 * frame.
 */
#pragma once

#include "Framework/Framework.h"

namespace Engine {
class ParticleSystem;
}

/// Lets it snow during Christmas songs.
class ChristmasSnow : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> snowEffect;

    static void Describe(Engine::Fields<ChristmasSnow>& fields);

    void PlayChristmasSnow(bool on);

private:
    void OnFirstFrame() override;
};
