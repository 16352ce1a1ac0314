#pragma once

#include "Engine/Ui/UiComponent.h"

namespace Engine {

/// Clips what is below it, for the eye and the pointer: to the triangles of its object's graphic or, more cheaply
/// when it has none, to its rectangle.
class Mask : public UiComponent {
public:
    bool ShowGraphic = true;

    static void Describe(Fields<Mask>& fields);

    /// Whether the object and its subtree can be hit at that pixel.
    virtual bool LetsPointerIn(Vec2 pixels) const { return Frame().ContainsScreenPoint(pixels); }
};

}  // namespace Engine
