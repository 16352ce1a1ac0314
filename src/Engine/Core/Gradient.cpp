/*
 * Builds colour gradients from data and samples them. Each added colour is split into an opaque
 * colour key and an alpha key; sampling looks both lists up separately and joins the results.
 */
#include "Engine/Core/Gradient.h"

#include "Engine/Core/Fields.h"

namespace Engine {
namespace {

template <class Key, class Value>
Value ValueAt(const std::vector<Key>& keys, float time, Value fallback) {
    // Finds the first key later than `time`. With keys at 0 and 1, time 0.25 blends a quarter of
    // the way; outside the keys the nearest end holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (next == keys.end())
        return keys.empty() ? fallback : keys.back().Value;
    if (next == keys.begin())
        return next->Value;
    const Key& before = *std::prev(next);
    return Lerp(before.Value, next->Value, InverseLerp(before.Time, next->Time, time));
}

}  // namespace

Gradient Gradient::FromData(const Data& node) {
    Gradient gradient;
    if (node.IsScalar()) {
        gradient.Add(0, node.As<Color>());
    } else if (node.IsList()) {
        const auto colors = node.As<std::vector<Color>>();
        // Three colours land at 0, 0.5 and 1, a single one at 0. For an empty list the loop never
        // runs, so the wrapped `size() - 1` is not used.
        for (size_t i = 0; i < colors.size(); ++i)
            gradient.Add(InverseLerp(0, colors.size() - 1, i), colors[i]);
    } else {
        for (const auto& [time, color] : node.As<std::map<float, Color>>())
            gradient.Add(time, color);
    }
    return gradient;
}

// Appends without sorting, so times must be added in ascending order for the search to work.
void Gradient::Add(float time, Color color) {
    ColorKeys.push_back({color.WithAlpha(1), time});
    AlphaKeys.push_back({color.a, time});
}

Color Gradient::Evaluate(float time) const {
    return ValueAt(ColorKeys, time, kWhite).WithAlpha(ValueAt(AlphaKeys, time, 1.0f));
}

}  // namespace Engine
