#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Tells when the pointer goes down on a collider of its object, as the main camera sees it, whatever UI is in front.
/// Of several that lie under the pointer, the nearest is pressed.
class Pressable : public Component {
public:
    Signal<> OnPress;

private:
    void OnUpdate() override;
};

}  // namespace Engine
