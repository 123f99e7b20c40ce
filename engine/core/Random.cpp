/*
 * Implements the shared generator: every draw goes through NextUInt, which advances one static
 * state, so the order of calls decides what each caller gets.
 */
#include "engine/core/Random.h"

namespace Engine {

namespace {
Random::State Seeded(int32_t seed) {
    Random::State s;
    s.x = static_cast<uint32_t>(seed);
    // A zero seed still gives y = 1, so the state is never all zero, where xorshift would stay
    // stuck.
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    return s;
}
}  // namespace

// Seeded at start-up from a fixed value; the game reseeds where it needs to.
Random::State Random::state_ = Seeded(0x5EED);

void Random::InitState(int32_t seed) {
    state_ = Seeded(seed);
}

uint32_t Random::NextUInt() {
    State& s = state_;
    uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so the sequence does not advance.
    if (minInclusive == maxExclusive) return minInclusive;
    if (maxExclusive > minInclusive) {
        // Widened to 64 bits because the span can exceed the int range.
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
    }
    // Range(5, 2) has span 3 and yields 5, 4 or 3.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
    return static_cast<int>(minInclusive - static_cast<int64_t>(NextUInt() % span));
}

float Random::value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Random::State Random::state() {
    return state_;
}
void Random::SetState(const State& s) {
    state_ = s;
}

}  // namespace Engine
