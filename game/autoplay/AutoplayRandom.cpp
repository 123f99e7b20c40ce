/*
 * Steps four 32-bit words of state; the other draws are built on NextUInt, and each takes exactly
 * one step, so adding or removing a draw shifts all later ones.
 */
#include "game/autoplay/AutoplayRandom.h"

namespace Autoplay {

AutoplayRandom::AutoplayRandom(uint32_t seed) {
    x_ = seed;
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
}

uint32_t AutoplayRandom::NextUInt() {
    const uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

float AutoplayRandom::Value() {
    // Dividing 23 bits by 2^23 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float AutoplayRandom::Range(float min, float max) {
    return min + (max - min) * Value();
}

bool AutoplayRandom::Chance(float p) {
    return Value() < p;
}

float AutoplayRandom::Sign() {
    return (NextUInt() & 1u) ? 1.0f : -1.0f;
}

}  // namespace Autoplay
