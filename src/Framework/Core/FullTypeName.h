#pragma once

#include <string>
#include <string_view>

namespace ZorvikFramework {

/// A class's name with its namespace.
template <class T>
std::string FullTypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;  // "... [T = Outer::Name]"
    const std::size_t start = signature.find("= ") + 2;
    return std::string(signature.substr(start, signature.size() - 1 - start));
}

}  // namespace ZorvikFramework
