#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {

namespace Detail {

/// The last name in a compiler's "f() [T = Outer::Name]"; empty when that is a cast number such as "(Outer::E)7".
constexpr std::string_view LastName(std::string_view signature) {
    std::string_view name = signature.substr(signature.find("= ") + 2);
    name.remove_suffix(1);
    if (name.back() != '>' && name.rfind(')') != name.npos && name.find("::", name.rfind(')')) == name.npos)
        return {};
    const std::size_t scope = name.substr(0, name.find('<')).rfind("::");
    return scope == name.npos ? name : name.substr(scope + 2);
}

template <auto Value>
constexpr std::string_view ValueName() {
    return LastName(__PRETTY_FUNCTION__);
}

inline constexpr int kNamedEnumValues = 48;

template <class E>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{ValueName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, kNamedEnumValues>{});

}  // namespace Detail

/// A class's own name, without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    return Detail::LastName(__PRETTY_FUNCTION__);
}

/// The name of an `enum class` value from 0 to 47; empty for any other. Larger codes need a table of their own.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < Detail::kNamedEnumValues ? Detail::kEnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int index = 0; index < Detail::kNamedEnumValues; ++index) {
        if (!name.empty() && Detail::kEnumNames<E>[index] == name)
            return static_cast<E>(index);
    }
    return std::nullopt;
}

}  // namespace Engine
