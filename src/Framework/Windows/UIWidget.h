#pragma once

#include "Framework/Windows/Controls.h"

namespace ZorvikFramework {

/// A component that runs the controls below it, such as a card or a store cell.
class UIWidget : public Engine::Component, public Controls {
private:
    Ref<Object> ControlRoot() const final { return Self(); }
    Owner ControlOwner() const final { return this; }
};

}  // namespace ZorvikFramework
