#pragma once

#include "Framework/Framework.h"

/// Plays the run's pooled effects, which lie at "Effect/" + their name.
class EffectManager : public Engine::Component {
public:
    enum class EffectType { daji, cichang };

    static inline Ref<EffectManager> Instance;

    /// Only `daji`, the sparkle of a pickup, is played this way; the runner carries the magnet's `cichang` herself.
    void PlayEffect(EffectType type, Ref<Object> parent, Vec3 position);

private:
    void OnCreate() override { Instance = this; }
};
