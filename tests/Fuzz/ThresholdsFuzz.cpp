// The revenue thresholds, from the package, the settings store or the server.

#include "Fuzz/Fuzz.h"
#include "Services/Ads/Taichi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Taichi::ToDouble(Fuzz::Text(data, size));
    return 0;
}
