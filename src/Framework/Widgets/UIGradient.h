#pragma once

#include "Engine/Core/Gradient.h"
#include "Engine/Ui/MeshEffect.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Replaces the colour of every vertex of a graphic by a gradient, from its bottom or its left; clear ones too.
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
