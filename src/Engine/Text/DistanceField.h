#pragma once

#include "Engine/Text/Fonts.h"

#include <vector>

namespace Engine {

/// How far each pixel around a glyph lies outside its edge, in pixels; negative inside.
class DistanceField {
public:
    /// Covers `size` pixels, with the raster's top left corner `margin` in from its own.
    DistanceField(const Fonts::Raster& raster, int margin, glm::ivec2 size);

    float At(int x, int y) const;

private:
    void Spread(std::vector<float>& squares) const;

    glm::ivec2 m_size;
    std::vector<float> m_toInk;  // squared
    std::vector<float> m_toPaper;
};

}  // namespace Engine
