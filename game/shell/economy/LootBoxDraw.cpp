/*
 * Shuffles a bag's items once on construction, groups them by rarity, then picks prizes and reel
 * cards from those lists. A draw turns one random value into a rarity and takes a random item from
 * that rarity's bucket. Shuffle and draws use the shared generator, so repeating a result needs
 * the same seed and the same order of calls.
 */
#include "game/shell/economy/LootBoxDraw.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

LootBoxDraw::LootBoxDraw(std::shared_ptr<const LootBoxItem> bag) : bag_(std::move(bag)) {
    if (!bag_) return;
    content_ = bag_->content;
    const int n = static_cast<int>(content_.size());
    // Position i swaps with an index from i to n - 1, so positions already settled are not touched
    // again.
    for (int i = 0; i < n; ++i)
        std::swap(content_[static_cast<size_t>(i)],
                  content_[static_cast<size_t>(Engine::Random::Range(i, n))]);
    for (const auto& item : content_) {
        const int r = static_cast<int>(item->rarity);
        // An item whose rarity is outside 0 to 3 gets no bucket but stays in content_, so the
        // fallback and the reel can still use it.
        if (r >= 0 && r < 4) buckets_[r].push_back(item);
    }
}

const std::vector<std::shared_ptr<const Item>>& LootBoxDraw::Bucket(Rarity rarity) const {
    return buckets_[static_cast<int>(rarity) & 3];
}

std::shared_ptr<const Item> LootBoxDraw::GetRandomItem() const {
    return PickForValue(Engine::Random::value());
}

Rarity LootBoxDraw::RarityForValue(float v) const {
    if (!bag_) return Rarity::Common;
    const LootBoxItem& b = *bag_;
    if (v < b.tournamentProbability && !Bucket(Rarity::Tournament).empty())
        return Rarity::Tournament;
    if (b.legendaryProbability == 0 && b.rareProbability == 0 && b.commonProbability == 0)
        return Rarity::Tournament;
    // With thresholds 0.04 and 0.21, a value of 0.03 gives Mythic, 0.2 gives Rare and 0.5 gives
    // Common, so Rare covers only the 0.17 between them. commonProbability is only tested for
    // zero.
    if (v <= b.legendaryProbability && !Bucket(Rarity::Mythic).empty()) return Rarity::Mythic;
    if (b.rareProbability == 0 && b.commonProbability == 0) return Rarity::Mythic;
    if (v <= b.rareProbability && !Bucket(Rarity::Rare).empty()) return Rarity::Rare;
    return b.commonProbability == 0 ? Rarity::Rare : Rarity::Common;
}

std::shared_ptr<const Item> LootBoxDraw::PickForValue(float v) const {
    const Rarity rarity = RarityForValue(v);
    return PickFrom(Bucket(rarity), rarity);
}

std::shared_ptr<const Item> LootBoxDraw::PickFrom(
    const std::vector<std::shared_ptr<const Item>>& bucket, Rarity rarity) const {
    if (!bucket.empty())
        return bucket[static_cast<size_t>(
            Engine::Random::Range(0, static_cast<int>(bucket.size())))];
    if (content_.empty()) {
        Engine::Debug::LogError("LootBoxManager: the bag " + (bag_ ? bag_->name : std::string()) +
                                " holds no item");
        return nullptr;
    }
    Engine::Debug::LogError("LootBoxManager: the bag " + bag_->name + " holds no " +
                            Engine::EnumToString(rarity) + " item; drawing from all its items");
    return content_[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(content_.size())))];
}

std::vector<std::shared_ptr<const Item>> LootBoxDraw::FillReel(
    int itemCount, int obtainedIndex, const std::shared_ptr<const Item>& prize) const {
    std::vector<std::shared_ptr<const Item>> cards;
    const size_t n = content_.size();
    for (int i = 0; i < itemCount; ++i) {
        // For 30 cards and obtainedIndex 24, card 23 is a fresh draw and card 24 the prize; the
        // others follow i % n.
        if (i == obtainedIndex - 1)
            cards.push_back(GetRandomItem());
        else if (i == obtainedIndex)
            cards.push_back(prize);
        else
            cards.push_back(n == 0 ? prize : content_[static_cast<size_t>(i) % n]);
    }
    return cards;
}
