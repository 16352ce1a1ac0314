#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What libFuzzer calls for every input, and what the seed replay calls for every seed file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzz
