/*
 * Holds a non-empty key list in time order, which Evaluate relies on to find its pair.
 */
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// Colour (with alpha) over a 0..1 parameter, linear between keys.
class Gradient {
public:
    struct Key {
        Color color;
        float time = 0;
    };

    Gradient() = default;
    // Needs no sorting, since 0 and 1 are already in order.
    Gradient(Color from, Color to) : keys_{{from, 0.0f}, {to, 1.0f}} {}
    explicit Gradient(std::vector<Key> keys);

    void SetKeys(std::vector<Key> keys);
    const std::vector<Key>& keys() const { return keys_; }
    Color Evaluate(float t) const;

private:
    std::vector<Key> keys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
};

}  // namespace Engine
