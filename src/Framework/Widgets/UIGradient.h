#pragma once

#include "Engine/Core/Gradient.h"
#include "Engine/Ui/MeshEffect.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Replaces the colours of a graphic by a gradient, from its bottom or its left.
class UIGradient : public Engine::MeshEffect {
public:
    enum class Direction { Vertical, Horizontal };

    Direction GradientType = Direction::Vertical;
    float Offset = 0;
    Engine::Gradient gradient;

    static void Describe(Engine::Fields<UIGradient>& fields);

    void ModifyMesh(Engine::UiMesh& mesh) override;
};

}  // namespace ZorvikFramework
