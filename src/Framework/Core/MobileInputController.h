#pragma once

#include "Engine/Ui/PointerEvent.h"
#include "Framework/Framework.h"

namespace Engine {
class Animator;
class RectTransform;
}  // namespace Engine

namespace ZorvikFramework {

/// The on-screen joystick of the home.
class MobileInputController : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler {
public:
    Ref<Engine::RectTransform> Background;
    Ref<Engine::RectTransform> Knob;
    float offset = 1;                 // the knob's travel, as a share of the room it has in the background
    Ref<Engine::Animator> PlayerAni;  // its "Run" is on while the stick is held

    // Together within the unit circle.
    float Horizontal = 0;
    float Vertical = 0;

    static void Describe(Engine::Fields<MobileInputController>& fields);

    Vec2 Coordinate() const { return {Horizontal, Vertical}; }

    void OnPointerDown(const Engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent&) override { Release(); }
    void OnEndDrag(const Engine::PointerEvent&) override { Release(); }

private:
    void OnDisable() override { Release(); }
    void Release();
    void Tilt(Vec2 tilt, bool held);
    Vec2 Travel() const;
};

}  // namespace ZorvikFramework
