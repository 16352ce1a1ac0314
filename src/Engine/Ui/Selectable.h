#pragma once

#include "Engine/Ui/PointerEvent.h"
#include "Engine/Ui/UiComponent.h"

namespace Engine {

/// The base of the controls: it sinks while pressed. While it is not interactable it swallows presses, also those
/// meant for other handlers on its object.
class Selectable : public UiComponent, public PressHandler, public SelectHandler {
public:
    bool Interactable = true;
    bool Sinks = true;
    bool GreysOut = true;  // while `Interactable` is off

    static void Describe(Fields<Selectable>& fields);

    /// Also asks the canvas groups above it.
    bool IsInteractable() const;
    /// From 0 at rest to 1 while held. Sinking only changes how it is drawn, so it never fights a tween or a layout.
    float Sunk() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool m_held = false;
    double m_releasedAt = -1;  // real time
};

}  // namespace Engine
