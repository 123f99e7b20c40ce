/*
 * Keeps an item's stat value in step with its level: construction and AddLevel both end in
 * Refresh, which recomputes it from level, stat and rarity through UpgradeProgression.
 */
#include "game/shell/economy/ItemValues.h"

#include <utility>

#include "engine/storage/RegisterType.h"
#include "game/shell/economy/UpgradeProgression.h"

ItemValues::ItemValues(std::string id_, int level_, StatType stat_, Rarity rarity_)
    : id(std::move(id_)), level(level_), stat(stat_), rarity(rarity_) {
    Refresh();
}

void ItemValues::AddLevel() {
    ++level;
    Refresh();
}

void ItemValues::Refresh() {
    statValue = static_cast<float>(UpgradeProgression::GetStatValue(level, stat, rarity));
}

void ItemValues::RegisterType() {
    Engine::RegisterType<ItemValues>("ItemValues");
}
