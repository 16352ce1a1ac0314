#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"

namespace Engine {

/// A text with its tags read: `<color=#ff5fa2>` and `<size=60>` apply, `<b>` and `<i>` are dropped (every face is
/// bold already), and anything else between angle brackets is ordinary text.
struct RichText {
    struct Look {
        std::optional<Color> Tint;
        std::optional<float> Size;
    };

    std::u32string Characters;
    std::vector<Look> Looks;  // one for each character

    static RichText Parse(std::string_view text);
    static RichText Plain(std::string_view text);

    /// The text as far as its first `count` characters, with every tag whole and closed.
    static std::string Prefix(std::string_view text, size_t count);
};

}  // namespace Engine
