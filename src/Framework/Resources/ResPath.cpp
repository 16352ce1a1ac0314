/*
 * Both functions work on one spelling of a path, so IsSafe judges the same text that Normalise
 * gives to callers.
 */
#include "Framework/Resources/ResPath.h"

#include "Engine/Core/Strings.h"

#include <algorithm>
#include <filesystem>

namespace ZorvikFramework::ResPath {

std::string Normalise(std::string_view path) {
    std::string normal(path);
    std::ranges::replace(normal, '\\', '/');
    return std::filesystem::path(normal).has_extension() ? normal : Engine::ToLower(normal);
}

bool IsSafe(std::string_view path) {
    const std::string normal = Normalise(path);
    const bool isAbsolute = normal.starts_with('/') || (normal.size() > 2 && normal.substr(1, 2) == ":/");
    // The added slashes let a ".." at either end match as well: "a/.." becomes "/a/../" and is
    // refused, while "a..b" passes.
    const bool climbs = ("/" + normal + "/").find("/../") != std::string::npos;
    const bool breaksRow = std::ranges::any_of(normal, [](unsigned char c) { return c < ' ' || c == '|'; });
    return !isAbsolute && !climbs && !breaksRow;
}

}  // namespace ZorvikFramework::ResPath
