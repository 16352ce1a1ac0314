#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Every piece between separators, empty ones included; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Case is ASCII case here, as names and paths need it.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Reads an `int`, `long long`, `float` or `double` from the whole text, blanks around it aside. The locale plays no
/// part, and a number that is out of range or not finite is none.
template <class Number>
std::optional<Number> Parse(std::string_view text);

}  // namespace Engine
