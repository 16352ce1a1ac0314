#pragma once

#include "Engine/Ui/UiComponent.h"

namespace Engine {

/// How a subtree is shown, relative to the centre of its rectangle.
struct Appearance {
    Vec2 Offset;
    float Scale = 1;
    float Alpha = 1;
    bool Grey = false;
};

/// Changes how its subtree is drawn and nothing else, so it never fights a tween, a layout or the hit test.
class DrawEffect : public UiComponent {
public:
    virtual void Apply(Appearance& appearance) const = 0;
};

}  // namespace Engine
