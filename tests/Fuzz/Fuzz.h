#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

namespace Fuzz {

/// Takes one input, of any bytes; returns 0.
using Target = int (*)(const std::uint8_t* data, std::size_t size);

/// The targets that the seed replay knows, by name.
inline std::map<std::string_view, Target>& Targets() {
    static std::map<std::string_view, Target> targets;
    return targets;
}

struct Registration {
    Registration(std::string_view name, Target target) { Targets()[name] = target; }
};

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzz

/// Begins a target's function: for libFuzzer, a program's one entry point; otherwise one of the seed replay's targets.
#ifdef LONGLOCKS_FUZZ
#define FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#else
#define FUZZ_TARGET(name)                                                                                              \
    static int Fuzz##name(const std::uint8_t* data, std::size_t size);                                                 \
    static const Fuzz::Registration registered##name(#name, Fuzz##name);                                               \
    static int Fuzz##name(const std::uint8_t* data, std::size_t size)
#endif
