#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8, in which all text is kept, and single characters.
namespace Engine::Unicode {

/// A byte that is not valid UTF-8 becomes '?'.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// Lower case in every script, whatever the locale.
std::string ToLower(std::string_view text);

}  // namespace Engine::Unicode
