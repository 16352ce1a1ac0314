/*
 * Turns text into colours for two kinds of source: Parse takes hex digits, palette names and an
 * alpha after a slash, while ParseHtml takes web notation with its short form and a fixed table of
 * names. Both try hex before names and share the same strict digit reader. Text that fits no form
 * yields an empty optional, so the caller chooses the fallback.
 */
#include "Engine/Core/Color.h"

#include "Engine/Core/Data.h"
#include "Engine/Core/Package.h"
#include "Engine/Core/Strings.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kHtmlNames[] = {
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},  {"fuchsia", 0xff00ff}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
};

std::optional<std::uint32_t> HexBits(std::string_view digits) {
    std::uint32_t bits = 0;
    const std::from_chars_result read = std::from_chars(digits.begin(), digits.end(), bits, 16);
    // from_chars stops at the first character that is no hex digit, so without the check on the
    // end "ff88zz" would pass as ff88. Empty text and values beyond 32 bits fail through the error
    // code. Leading zeros are accepted in any number, which is why the callers check the length.
    return read.ec == std::errc() && read.ptr == digits.end() ? std::optional(bits) : std::nullopt;
}

/// "ff8800", or "ff880080" with its alpha.
std::optional<Color> FromLongHex(std::string_view digits) {
    const std::optional<std::uint32_t> bits = HexBits(digits);
    if (!bits || (digits.size() != 6 && digits.size() != 8))
        return std::nullopt;
    return digits.size() == 6 ? Color::FromRgb(*bits) : Color::FromRgb(*bits >> 8, (*bits & 0xff) / 255.0f);
}

/// "f80", short for "ff8800".
std::optional<Color> FromShortHex(std::string_view digits) {
    const std::optional<std::uint32_t> bits = HexBits(digits);
    if (!bits || digits.size() != 3)
        return std::nullopt;
    // Multiplying by 0x11 doubles a digit: f80 gives ff0000 + 8800 + 00.
    return Color::FromRgb((*bits >> 8) * 0x110000 + (*bits >> 4 & 0xf) * 0x1100 + (*bits & 0xf) * 0x11);
}

std::optional<Color> ParseHex(std::string_view text) {
    return FromLongHex(text.starts_with('#') ? text.substr(1) : text);
}

std::optional<Color> FromHtmlName(std::string_view name) {
    // The table is in lower case, so "Teal" matches too.
    const std::string lower = ToLower(name);
    const auto found = std::ranges::find(kHtmlNames, lower, [](const auto& entry) { return entry.first; });
    return found == std::end(kHtmlNames) ? std::nullopt : std::optional(Color::FromRgb(found->second));
}

std::optional<Color> FromPalette(std::string_view name) {
    // Loaded at the first lookup and kept for the rest of the run. Entries go through ParseHex, so
    // they can't name another entry or carry a slash.
    static const Data palette = Package::Exists("Palette") ? Data::Load("Palette") : Data();
    return palette.Has(name) ? ParseHex(palette[name].Text()) : std::nullopt;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (const std::size_t slash = text.find('/'); slash != text.npos) {
        // The part before the first slash has none, so this recurses just once. The alpha given
        // here replaces one from the digits: "ff880080/0.5" ends with 0.5.
        const std::optional<Color> color = Parse(text.substr(0, slash));
        const std::optional<float> alpha = Engine::Parse<float>(text.substr(slash + 1));
        return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    // Hex wins, so a palette entry called "facade" would be read as digits.
    const std::optional<Color> color = ParseHex(text);
    return color ? color : FromPalette(text);
}

std::optional<Color> Color::ParseHtml(std::string_view text) {
    const std::string_view rest = text.starts_with('#') ? text.substr(1) : text;
    if (std::optional<Color> color = FromShortHex(rest))
        return color;
    if (std::optional<Color> color = FromLongHex(rest))
        return color;
    return FromHtmlName(rest);
}

}  // namespace Engine
