#pragma once

#include "Engine/Ui/Graphic.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Covers its rectangle with its colour, except for a rounded hole over another element.
class TestHole : public Engine::Graphic {
public:
    Ref<Engine::RectTransform> inner_trans;
    float Radius = 10;    // the corners' radius is the hole's width divided by this
    int TriangleNum = 6;  // in each corner
    bool realtimeRefresh = false;
    bool ShowHollowOut = true;

    static void Describe(Engine::Fields<TestHole>& fields);

    void CalcBounds();
    void BuildMesh(Engine::UiMesh& mesh) override;

private:
    void OnCreate() override { CalcBounds(); }
    void OnUpdate() override;
    void AddCorner(Engine::UiMesh& mesh, Vec2 apex, Vec2 inwards, float startDegrees) const;

    Engine::Rect m_hole;
};

}  // namespace ZorvikFramework
