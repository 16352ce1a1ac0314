#pragma once

#include "Engine/Ui/Selectable.h"

namespace Engine {

/// A control that is clicked.
class Button : public Selectable {
public:
    Signal<> OnClick;

    void OnPointerClick(const PointerEvent&) override { OnClick(); }
};

}  // namespace Engine
