#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Mask.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// A mask whose area lets touches through to what lies below.
class Hole : public Engine::Mask {
public:
    bool LetsPointerIn(Vec2 pixels) const override { return !Mask::LetsPointerIn(pixels); }
};

/// An image that is drawn only outside the mask it sits under.
class HoleImage : public Engine::Image {
public:
    HoleImage() { InvertMask = true; }
};

}  // namespace ZorvikFramework
