/*
 * Keeps developer switches and numbers in the settings store, each under its own key and with a
 * starting value. `fpsMin` is a plain working copy: `ShowFPS` fills it on its first frame, and
 * `SetFPSMin` changes copy and entry together.
 */
#pragma once

#include "Engine/Storage/Stored.h"
#include "Framework/Core/MonoSingleton.h"

/// The developer settings.
class GoldFingerManager : public MonoSingleton<GoldFingerManager> {
public:
    Engine::Stored<bool> showFps{"showFps", false};
    Engine::Stored<bool> bloom{"bloommmm", false};
    Engine::Stored<bool> removeAD{"removeAD", false};
    Engine::Stored<int> ColorRingParticleEmissionRateOverTime{"ColorRingParticleEmissionRateOverTime", 45};
    /// The lowest acceptable frame rate, as the meter last read it from `FPSMin`.
    int fpsMin = 0;

    int bloomNumOfPass() const { return m_bloomPasses; }
    // -8 is clamped to -5 and stored as 5. Clamping comes first because the smallest int has no
    // positive counterpart for `abs`.
    void SetBloomNumOfPass(int passes) { m_bloomPasses = std::abs(std::clamp(passes, -kMostPasses, kMostPasses)); }

    int FPSMin() const { return m_storedFpsMin; }
    void SetFPSMin(int rate) { m_storedFpsMin = fpsMin = rate; }

private:
    static constexpr int kMostPasses = 5;

    Engine::Stored<int> m_bloomPasses{"bloomNumOfPass", 3};
    Engine::Stored<int> m_storedFpsMin{"FPSMin", 58};
};
