#pragma once

#include "Framework/Framework.h"

class Furniture;

namespace Engine {
class ParticleSystem;
}

/// What happens where the walker treads: pads fill and unlock their areas, rooms are entered, locked doors say why.
class HomePlayerCollider : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> MoneyParticle;

    static void Describe(Engine::Fields<HomePlayerCollider>& fields);

    /// Pays for the area as far as the balance goes, or shows its ad.
    void Unlock(Ref<Furniture> area);
    void UnlockCompelete(Furniture& area);

    void OnContactBegin(Engine::Collider& other) override;
    void OnContactStay(Engine::Collider& other) override;
    void OnContactEnd(Engine::Collider& other) override;

private:
    void StepOn(const Furniture& area);
    void StandOn(Furniture& area);
    void StepOff(Furniture& area);
    void ChimeWhilePaying(const Furniture& area);
    void UnlockByAd(Ref<Furniture> area);
    void Succeed(Furniture& area);

    bool m_hasAttempted = false;  // each contact with a pad makes one attempt at most
    float m_stayTime = 0;
    float m_soundTime = 0;
};
