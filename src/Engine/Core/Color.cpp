#include "Engine/Core/Color.h"

#include "Engine/Core/Data.h"
#include "Engine/Core/Package.h"
#include "Engine/Core/Strings.h"

#include <charconv>

namespace Engine {
namespace {

std::optional<Color> ParseHex(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    std::uint32_t bits = 0;
    if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end())
        return std::nullopt;
    switch (text.size()) {
    case 6: return Color::FromRgb(bits);
    case 8: return Color::FromRgb(bits >> 8, (bits & 0xff) / 255.0f);
    default: return std::nullopt;
    }
}

std::optional<Color> FromPalette(std::string_view name) {
    static const Data palette = Package::Exists("Palette") ? Data::Load("Palette") : Data();
    return palette.Has(name) ? ParseHex(palette[name].Text()) : std::nullopt;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (const std::size_t slash = text.find('/'); slash != text.npos) {
        const std::optional<Color> color = Parse(text.substr(0, slash));
        const std::optional<float> alpha = Engine::Parse<float>(text.substr(slash + 1));
        return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    const std::optional<Color> color = ParseHex(text);
    return color ? color : FromPalette(text);
}

}  // namespace Engine
