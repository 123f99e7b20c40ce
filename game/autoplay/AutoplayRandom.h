#pragma once

#include <cstdint>

namespace Autoplay {

// The scripted player's own generator, so that its draws neither disturb nor depend on the
// game's shared one: a seed gives the same run on every machine. Same xorshift128 stepping
// as the engine's generator.
class AutoplayRandom {
public:
    explicit AutoplayRandom(uint32_t seed = 1);

    uint32_t NextUInt();
    // In [0, 1].
    float Value();
    // In [min, max].
    float Range(float min, float max);
    // True with probability p.
    bool Chance(float p);
    // -1 or +1.
    float Sign();

private:
    uint32_t x_, y_, z_, w_;
};

}  // namespace Autoplay
