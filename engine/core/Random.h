#pragma once

#include <cstdint>

namespace Engine {

// The one pseudo-random generator the whole game shares.
//
// Algorithm (fixed, so a seed gives the same sequence on every machine): xorshift128
// (Marsaglia 2003). InitState(seed) sets x = seed, y = x*1812433253+1, z = y*1812433253+1,
// w = z*1812433253+1 (32-bit unsigned arithmetic). Each draw advances
//   t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8)
// and returns w.
//   Range(int min, int max): min + (draw % (max - min)), upper bound excluded; min when
//     max == min; with max < min the range is (max, min].
//   value: (draw & 0x7FFFFF) / 8388607, so both 0 and 1 can occur.
//   Range(float min, float max): min + (max - min) * value, both ends included.
class Random {
public:
    struct State {
        uint32_t x, y, z, w;
        bool operator==(const State&) const = default;
    };

    static void InitState(int32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static uint32_t NextUInt();

    static State state();
    static void SetState(const State& s);

private:
    static State state_;
};

}  // namespace Engine
