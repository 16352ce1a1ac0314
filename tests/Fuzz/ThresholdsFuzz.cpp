// The revenue thresholds, from the package, the settings store or the server.

#include "Fuzz/Fuzz.h"
#include "Services/Ads/Taichi.h"

FUZZ_TARGET(Thresholds) {
    Taichi::ToDouble(Fuzz::Text(data, size));
    return 0;
}
