#pragma once

#include "BallRunner/Obstacles/IObstacle.h"

namespace Engine {
class Drawable;
class ParticleSystem;
}  // namespace Engine

/// A pane in the colour of the next theme. Breaking through it switches to that theme.
class ChangeColorShow : public IObstacle {
public:
    Ref<Engine::Drawable> MeshRenderer;
    Ref<Object> BoardGo;
    Ref<Engine::ParticleSystem> BrokenEffect;
    std::vector<Ref<Engine::ParticleSystem>> BrokeEffectArr;  // those that take its colour

    static void Describe(Engine::Fields<ChangeColorShow>& fields);

    /// Takes the theme that the colour manager has just picked.
    void Init();
    /// The ball has hit it.
    void SetColor();

private:
    Engine::Routine CarryShards();

    int m_changeColorIndex = 0;
};
