#pragma once

#include "Engine/Ui/Slider.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Makes the slider on its object, which runs from 0 to 1, glide to the nearest of five stops when it is let go.
class SliderControl : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler {
public:
    /// Glides to a stop, from 0 to 4.
    void OnButtonClick(int stop);

    void OnPointerDown(const Engine::PointerEvent&) override { m_isMoving = false; }
    void OnDrag(const Engine::PointerEvent&) override { m_isMoving = false; }
    void OnPointerUp(const Engine::PointerEvent&) override { Snap(); }
    void OnEndDrag(const Engine::PointerEvent&) override { Snap(); }

private:
    void OnUpdate() override;
    void Snap();

    float m_target = 0;
    float m_speed = 0;
    bool m_isMoving = false;
};

}  // namespace ZorvikFramework
