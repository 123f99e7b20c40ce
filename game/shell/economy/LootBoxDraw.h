#pragma once

#include <memory>
#include <vector>

#include "game/shell/economy/Item.h"
#include "game/shell/economy/LootBoxItem.h"

// One opening's draw from a bag: the bag's content shuffled, sorted into rarity buckets,
// and prizes drawn by comparing one uniform value with the bag's probabilities used as
// thresholds (not as cumulative sums). Uses the game's shared random generator.
class LootBoxDraw {
public:
    LootBoxDraw() = default;
    // Shuffles a copy of the content (one generator draw per entry) and fills the buckets.
    explicit LootBoxDraw(std::shared_ptr<const LootBoxItem> bag);

    const std::shared_ptr<const LootBoxItem>& bag() const { return bag_; }
    const std::vector<std::shared_ptr<const Item>>& shuffledContent() const { return content_; }
    const std::vector<std::shared_ptr<const Item>>& Bucket(Rarity rarity) const;

    // One draw (one generator value in [0, 1]).
    std::shared_ptr<const Item> GetRandomItem() const;
    // The draw for a given value v in [0, 1]; a uniform item of the chosen bucket. A bucket
    // that is empty (a bag authored without items of the rarity its draw falls back to) is
    // logged and replaced by the whole content; null for an empty bag.
    std::shared_ptr<const Item> PickForValue(float v) const;
    // The rarity whose bucket the draw takes for v (before the empty-bucket fallback).
    Rarity RarityForValue(float v) const;

    // The reel's cards: a fresh draw at obtainedIndex - 1, the prize at obtainedIndex, else
    // the shuffled content in turn.
    std::vector<std::shared_ptr<const Item>> FillReel(
        int itemCount, int obtainedIndex, const std::shared_ptr<const Item>& prize) const;

private:
    std::shared_ptr<const Item> PickFrom(const std::vector<std::shared_ptr<const Item>>& bucket,
                                         Rarity rarity) const;

    std::shared_ptr<const LootBoxItem> bag_;
    std::vector<std::shared_ptr<const Item>> content_;
    std::vector<std::shared_ptr<const Item>> buckets_[4];
};
