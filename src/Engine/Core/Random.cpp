#include "Engine/Core/Random.h"

#include <random>

namespace Engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are our own.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator;
    return generator;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    constexpr int kMantissaBits = 24;
    return static_cast<float>(Generator()() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

}  // namespace Engine::Random
