#pragma once

#include "Engine/Core/Color.h"

#include <vector>

namespace Engine {

class Data;

/// Colour and alpha along a way from 0 to 1, each with keys of its own, in order. Without keys it is white.
struct Gradient {
    struct ColorKey {
        Color Value;
        float Time = 0;
    };
    struct AlphaKey {
        float Value = 1;
        float Time = 0;
    };

    std::vector<ColorKey> ColorKeys;
    std::vector<AlphaKey> AlphaKeys;

    /// From one colour, a list of evenly spread ones, or a map such as `{0: white/0, 0.2: gold, 1: pink/0}`.
    static Gradient FromData(const Data& node);

    void Add(float time, Color color);
    Color Evaluate(float time) const;
};

}  // namespace Engine
