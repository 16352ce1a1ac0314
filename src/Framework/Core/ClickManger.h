#pragma once

#include "Framework/Core/MonoSingleton.h"

namespace ZorvikFramework {

/// Tells its listeners of every press, wherever on the screen it lands.
class ClickManger : public MonoSingleton<ClickManger> {
public:
    Signal<> PointDownEvent;

private:
    void OnUpdate() override;
};

}  // namespace ZorvikFramework
