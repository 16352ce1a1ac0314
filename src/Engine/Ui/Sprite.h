#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture;

/// A picture for an `Image`. One of its pixels is one design unit.
struct Sprite {
    std::shared_ptr<Texture> Picture;
    Vec4 Border;  // left, top, right, bottom: the pixels that keep their size when it is stretched
    std::string Path;

    /// A package picture, with or without "Pictures/" in front. A missing one is a fault and gives null.
    static std::shared_ptr<Sprite> Load(std::string_view path);
    /// The same, for a picture that may be missing.
    static std::shared_ptr<Sprite> Find(std::string_view path);
    /// Null for a null texture.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> picture);

    Vec2 Size() const;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace Engine
