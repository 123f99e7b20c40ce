#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/economy/BallItem.h"
#include "game/shell/economy/ConsumableItem.h"
#include "game/shell/economy/DailyRewardItem.h"
#include "game/shell/economy/GearItem.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/economy/ShopItem.h"
#include "game/shell/economy/Skill.h"

// The economy's authored data: the item catalogues, loot bags, shop offers, the
// daily-reward track, the skills and the experience table, read from the files under
// content/resources (Items/, LootBags/, Shop/, DailyRewards/, Skills/, Progression/).
// References between files are item and bag ids. A file that is missing or unreadable,
// an entry that is malformed or refers to nothing is logged as an error and left out;
// the rest still loads.
class EconomyAssets {
public:
    // The resource names of the files, without extension.
    static constexpr const char* kBallsFile = "Items/Balls";
    static constexpr const char* kGearFile = "Items/Gear";
    static constexpr const char* kConsumablesFile = "Items/Consumables";
    static constexpr const char* kLootBagsFile = "LootBags/LootBags";
    static constexpr const char* kShopFile = "Shop/ShopItems";
    static constexpr const char* kDailyRewardsFile = "DailyRewards/DailyRewards";
    static constexpr const char* kSkillsFile = "Skills/Skills";
    static constexpr const char* kPlayerLevelFile = "Progression/PlayerLevel";

    using TextReader = std::function<std::optional<std::string>(const std::string& name)>;

    // In authored order.
    std::vector<std::shared_ptr<const BallItem>> balls;
    std::vector<std::shared_ptr<const GearItem>> gear;
    std::vector<std::shared_ptr<const ConsumableItem>> consumables;
    std::vector<std::shared_ptr<const LootBoxItem>> lootBoxes;
    std::vector<std::shared_ptr<const ShopItem>> shopItems;
    std::vector<DailyRewardItem> dailyRewards;
    std::vector<std::shared_ptr<const Skill>> skills;
    std::vector<int> requiredExperiencePerLevel;

    // Every problem met while loading, as logged.
    std::vector<std::string> problems;

    // Any catalogue item (ball, gear or consumable) by id; null when there is none.
    std::shared_ptr<const Item> FindItem(const std::string& id) const;
    std::shared_ptr<const LootBoxItem> FindLootBox(const std::string& id) const;
    std::shared_ptr<const LootBoxItem> FindLootBoxByName(const std::string& name) const;

    // Reads the files through `read` (resource name to text).
    static std::shared_ptr<EconomyAssets> Load(const TextReader& read);
    // The content's data, read through Engine::Resources on first use and kept for the
    // process.
    static std::shared_ptr<const EconomyAssets> Default();
    // Replaces what Default() returns (null: read the content again on next use).
    static void SetDefault(std::shared_ptr<const EconomyAssets> assets);

private:
    void Problem(const std::string& message);
};
