/*
 * Derives click spacing from the bag size: 10 items give b = 0.1, so clicks fall due below 0.9,
 * 0.7, 0.5 and so on.
 */
#include "game/shell/economy/LootBoxReel.h"

#include "engine/core/Random.h"

LootBoxReel::LootBoxReel(int bagItemCount) {
    const float b =
        bagItemCount > 5 ? 1.0f / static_cast<float>(2 * bagItemCount - 10) : kFallbackClickStep;
    soundDelay_ = 2 * b;
    nextValueForClickSound_ = 1 - b;
}

bool LootBoxReel::Step(float t) {
    if (t >= nextValueForClickSound_) return false;
    // One spacing per call, so a jump past several thresholds still yields a single click now.
    nextValueForClickSound_ -= soundDelay_;
    return true;
}

float LootBoxReel::PickStopPosition() {
    return kStopPositions[Engine::Random::Range(0, 4)];
}
