/*
 * Compares two dotted versions number by number and answers false whenever either cannot be
 * understood.
 */
#include "Framework/Resources/BuildUtils.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

#include <array>

namespace ZorvikFramework::BuildUtils {

bool CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion) {
    constexpr std::size_t kNumbers = 3;
    const std::vector<std::string> source = Engine::Split(sourceVersion, '.');
    const std::vector<std::string> target = Engine::Split(targetVersion, '.');
    if (source.size() < kNumbers || target.size() < kNumbers)
        return false;

    std::array<int, kNumbers> from, to;
    for (std::size_t i = 0; i < kNumbers; ++i) {
        const auto a = Engine::Parse<int>(source[i]), b = Engine::Parse<int>(target[i]);
        if (!a || !b) {
            Engine::Log::Error("parse version error. clientversion: {} serverversion: {}", sourceVersion,
                               targetVersion);
            return false;
        }
        from[i] = *a;
        to[i] = *b;
    }
    // Arrays compare from the first number on, so 1.10.0 is later than 1.9.5, although as text it
    // would come first. Equal versions give false.
    return to > from;
}

}  // namespace ZorvikFramework::BuildUtils
