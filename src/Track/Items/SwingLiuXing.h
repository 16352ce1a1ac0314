#pragma once

#include "Engine/Render/ParticleSystem.h"
#include "Framework/Framework.h"

/// Shows shooting stars for as long as the runner hangs on a swing.
class SwingLiuXing : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> ps;

    static void Describe(Engine::Fields<SwingLiuXing>& fields) { fields.Add("ps", &SwingLiuXing::ps); }

    /// Starts them or stops them, in turn.
    void PlaySwingLiuXing();

private:
    void OnCreate() override;
    void OnEnable() override;

    bool m_isPlay = false;
};
