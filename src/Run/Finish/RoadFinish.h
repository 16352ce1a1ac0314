#pragma once

#include "Framework/Core/MonoSingleton.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

/// The fireworks of the finish.
class RoadFinish : public MonoSingleton<RoadFinish> {
public:
    std::vector<Ref<Engine::ParticleSystem>> FinishEffect;

    static void Describe(Engine::Fields<RoadFinish>& fields);

    void PlayFinishEffect();
    /// Stops those particles a second from now.
    static Engine::Routine DelayOneFrame(Ref<Engine::ParticleSystem> particles);

    /// The cues for her coming near, and for each step she climbs. Our finishes have no show for either.
    static void PlayEndAnimator() {}
    static void showEffectByIndex(int /*step*/) {}

private:
    void OnCreate() override {}  // it comes and goes with each track's finish piece
};
