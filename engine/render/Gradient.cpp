/*
 * Keeps keys sorted by time and blends the two around t, holding the end colours outside them.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace Engine {

Gradient::Gradient(std::vector<Key> keys) {
    SetKeys(std::move(keys));
}

void Gradient::SetKeys(std::vector<Key> keys) {
    // Stable, so keys with equal times keep the caller's order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    // Evaluate reads front() and back(), which need at least one key.
    if (keys.empty()) keys = {{Color::white(), 0.0f}};
    keys_ = std::move(keys);
}

Color Gradient::Evaluate(float t) const {
    if (t <= keys_.front().time) return keys_.front().color;
    for (size_t i = 1; i < keys_.size(); ++i)
        if (t <= keys_[i].time) {
            const Key& a = keys_[i - 1];
            const Key& b = keys_[i];
            float span = b.time - a.time;
            // Keys at 0.2 and 0.6 give t 0.3 a weight of 0.25.
            return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
        }
    return keys_.back().color;
}

}  // namespace Engine
