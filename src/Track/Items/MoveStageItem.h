#pragma once

#include "Engine/Animation/Tween.h"
#include "Framework/Framework.h"

/// A tile of the moving platform. On the edge that leads, it fades in its second material: an arrow.
class MoveStageItem : public Engine::Component {
public:
    int Index = 0;        // its lane at the start
    int Width = 0;        // of its row
    float StartTime = 0;  // ms
    bool isEdge = false;
    bool isRight = false;

    void Init(int index, float startTime, bool edge, bool right, int width);
    void SwitchMaterial(bool rightDir);

private:
    void OnCreate() override;
    void OnEnable() override { ShowArrow(0); }
    void OnDisable() override { m_fade.Kill(); }

    void ShowArrow(float alpha);

    float m_arrowAlpha = 0;
    Engine::Tween m_fade;
};
