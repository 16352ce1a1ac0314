#pragma once

#include <cstdint>
#include <iterator>
#include <ranges>

/// The main thread's one source of chance. The same seed gives the same game.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// In [0, 1).
float Value();

/// One of the items, of which there must be at least one.
template <std::ranges::random_access_range Items>
decltype(auto) Pick(Items& items) {
    return items.at(Range(0, static_cast<int>(std::size(items))));
}

template <std::ranges::random_access_range Items>
void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
        std::swap(items[i], items[Range(0, i + 1)]);
}

}  // namespace Engine::Random
