#pragma once

#include "Engine/Render/MaterialProperties.h"

#include <optional>

namespace Engine {

class Data;

enum class Look { Toon, Hair, Unlit, Sky, Screen };
enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn: a look, and the properties that tune it (see docs/rendering.md).
class Material : public MaterialProperties {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    std::string Name;
    Look Shading = Look::Toon;
    Blend Blending = Blend::Opaque;
    bool TwoSided = false;
    /// Unless set, these follow the blending: only what is opaque writes depth, and it is drawn first.
    std::optional<bool> DepthWrite;
    std::optional<int> Queue;

    explicit Material(Look look = Look::Toon, Blend blending = Blend::Opaque);

    /// The one shared material at a package path ("Materials/Road", or "Materials/Hair/Pink" for the entry "Pink" of
    /// the file "Materials/Hair"); null when there is none.
    static std::shared_ptr<Material> Load(std::string_view path);
    static std::shared_ptr<Material> FromData(const Data& node);
    /// Plain toon, which shows a model's own colours.
    static const std::shared_ptr<Material>& Default();

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    bool WritesDepth() const { return DepthWrite.value_or(Blending == Blend::Opaque); }
    int DrawQueue() const { return Queue.value_or(Blending == Blend::Opaque ? kOpaqueQueue : kTransparentQueue); }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
