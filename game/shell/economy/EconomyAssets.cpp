/*
 * Turns the economy's JSON files into linked, shared objects and hands them out through one cached
 * default. Each file is parsed into plain records, which are then copied entry by entry into the
 * game's own types, with ids checked and resolved on the way. The order in Load matters: items
 * come first, then the bags that hold them, then the offers and daily rewards that point at both,
 * because a reference is resolved against what has already been accepted. Faults go through
 * Problem, which records and logs them while loading carries on. Later lookups scan the loaded
 * lists in order.
 */
#include "game/shell/economy/EconomyAssets.h"

#include <map>
#include <set>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"

namespace {

// The files' JSON forms. Enumerations are written by member name; unknown members (such as
// "_doc") are ignored.
struct ItemJson {
    // The initializers in these records are what an entry gets when its JSON leaves the member
    // out, so changing one changes the meaning of data that relies on it.
    std::string id;
    std::string name;
    std::string nameLocalizationKey;
    std::string icon;
    // The default is shared by all three catalogues. A consumable entry that omits itemType
    // therefore arrives as Equipable, and Load reports and corrects it.
    ItemType itemType = ItemType::Equipable;
    Rarity rarity = Rarity::Common;
    StatType statType = StatType::Impact;
};
ENGINE_RECORD(ItemJson, id, name, nameLocalizationKey, icon, itemType, rarity, statType)

struct BallJson : ItemJson {
    std::string texture;
    TextureType textureType = TextureType::Sphere;
    std::string trail;
    std::string throwParticules;
};
// The derived form names ItemJson as the base, so id, rarity and the other shared members sit in
// the same JSON object as the ball's own.
ENGINE_RECORD_DERIVED(BallJson, ItemJson, texture, textureType, trail, throwParticules)

struct GearJson : ItemJson {
    std::string texture;
    GearType gearType = GearType::Shirt;
};
ENGINE_RECORD_DERIVED(GearJson, ItemJson, texture, gearType)

struct ConsumableJson : ItemJson {
    ConsumableType type = ConsumableType::Coins;
};
ENGINE_RECORD_DERIVED(ConsumableJson, ItemJson, type)

template <class T>
struct ItemsFile {
    // The three catalogues share one layout, {"items": [...]}, and differ only in the type of the
    // entries.
    std::vector<T> items;
};
ENGINE_RECORD(ItemsFile<BallJson>, items)
ENGINE_RECORD(ItemsFile<GearJson>, items)
ENGINE_RECORD(ItemsFile<ConsumableJson>, items)

struct LootBagJson {
    std::string id;
    std::string name;
    int price = 0;
    std::string icon;
    std::string icon3d;
    std::string color = "#FFFFFF";
    std::string modelTexture;
    // The defaults add up to 1 (0.75 + 0.21 + 0.04, with 0 for tournament). A bag that omits them
    // needs a Common, a Rare and a Mythic item to load without a problem; legendaryProbability is
    // the one that Load pairs with Rarity::Mythic.
    float commonProbability = 0.75f;
    float rareProbability = 0.21f;
    float legendaryProbability = 0.04f;
    float tournamentProbability = 0;
    // Item ids, resolved in Load against the catalogues read before the bags.
    std::vector<std::string> content;
};
ENGINE_RECORD(LootBagJson, id, name, price, icon, icon3d, color, modelTexture, commonProbability,
              rareProbability, legendaryProbability, tournamentProbability, content)
struct LootBagsFile {
    std::vector<LootBagJson> lootBags;
};
ENGINE_RECORD(LootBagsFile, lootBags)

struct ShopItemJson {
    std::string productId;
    std::string id;
    std::string name;
    std::string nameParameter;
    std::string description;
    std::string content;
    ResetTimer resetTimer = ResetTimer::None;
    CurrencyType currencyType = CurrencyType::Gems;
    int price = 0;
    std::string icon;
    std::string background;
    // The id of a bag, not its name. Left empty, the offer has no bag and nothing is reported.
    std::string lootboxItem;
    std::vector<std::string> items;
    int gems = 0;
    int coins = 0;
    int skillpoints = 0;
    int tickets = 0;
};
ENGINE_RECORD(ShopItemJson, productId, id, name, nameParameter, description, content, resetTimer,
              currencyType, price, icon, background, lootboxItem, items, gems, coins, skillpoints,
              tickets)
struct ShopFile {
    std::vector<ShopItemJson> shopItems;
};
ENGINE_RECORD(ShopFile, shopItems)

struct DailyRewardJson {
    // An item id and a bag id. Either may be left empty, but at least one has to resolve or Load
    // drops the reward.
    std::string item;
    std::string lootBoxItem;
    int quantity = 1;
};
ENGINE_RECORD(DailyRewardJson, item, lootBoxItem, quantity)
struct DailyRewardsFile {
    std::vector<DailyRewardJson> dailyRewardItems;
};
ENGINE_RECORD(DailyRewardsFile, dailyRewardItems)

struct SkillRequirementJson {
    SkillType type = SkillType::Power;
    int level = 1;
};
ENGINE_RECORD(SkillRequirementJson, type, level)
struct SkillLevelJson {
    // Because the default is 1, an entry that omits the level passes the numbering check in Load
    // only when it is the first in its list.
    int level = 1;
    int price = 0;
    float value = 0;
    std::string valueDescription;
    std::vector<SkillRequirementJson> requiredSkills;
};
ENGINE_RECORD(SkillLevelJson, level, price, value, valueDescription, requiredSkills)
struct SkillJson {
    int id = 0;
    SkillType type = SkillType::Power;
    bool isPassive = false;
    int level = 1;
    std::vector<SkillLevelJson> levels;
    std::string icon;
    std::string color = "#FFFFFF";
};
ENGINE_RECORD(SkillJson, id, type, isPassive, level, levels, icon, color)
struct SkillsFile {
    std::vector<SkillJson> skills;
};
ENGINE_RECORD(SkillsFile, skills)

struct PlayerLevelFile {
    std::vector<int> requiredExperiencePerLevel;
};
ENGINE_RECORD(PlayerLevelFile, requiredExperiencePerLevel)

void CopyItemFields(const ItemJson& from, Item& to) {
    // Copies just the part that all item kinds share. itemType is taken as authored, so the caller
    // has to correct it for its catalogue afterwards.
    to.id = from.id;
    to.name = from.name;
    to.nameLocalizationKey = from.nameLocalizationKey;
    to.icon = from.icon;
    to.itemType = from.itemType;
    to.rarity = from.rarity;
    to.statType = from.statType;
}

}  // namespace

void EconomyAssets::Problem(const std::string& message) {
    // The list keeps the bare message, while the log line gets the "EconomyAssets: " prefix. The
    // test rebuilds the log line from the list, so the two must stay in step.
    problems.push_back(message);
    Engine::Debug::LogError("EconomyAssets: " + message);
}

namespace {

// Reads one file into its record; none (with the problem logged) when it cannot be read.
template <class T>
std::optional<T> ReadFile(const EconomyAssets::TextReader& read, const std::string& name,
                          const std::function<void(const std::string&)>& problem) {
    std::optional<std::string> text = read(name);
    if (!text) {
        problem("the data file \"" + name + "\" is missing");
        return std::nullopt;
    }
    Engine::JsonReadResult result;
    // Two outcomes are told apart here. With no value the whole file is given up; with a value but
    // a result that is not ok, the faults are reported below and what could be read is still
    // returned, so one bad member does not cost the rest of the file.
    std::optional<T> value = Engine::JsonUtility::FromJson<T>(*text, &result);
    if (!value) {
        problem("the data file \"" + name + "\" is not readable: " + result.ErrorText());
        return std::nullopt;
    }
    if (!result.ok()) problem("\"" + name + "\": " + result.ErrorText());
    return value;
}

// Reads a colour text such as the default "#FFFFFF". A text that does not parse is reported under
// `where`, and the bag or skill that asked for it is still loaded.
Engine::Color ParseColor(const std::string& text, const std::string& where,
                         const std::function<void(const std::string&)>& problem) {
    Engine::Color color = Engine::Color::white();
    if (!Engine::Color::TryParseHtml(text.c_str(), color))
        problem(where + ": \"" + text + "\" is not a colour");
    return color;
}

}  // namespace

// Returns an object even when every file fails; callers learn of faults from `problems`, not from
// a null result. Each file's block is skipped when its read gives nothing, which leaves that list
// empty and makes later references into it fail as unknown.
std::shared_ptr<EconomyAssets> EconomyAssets::Load(const TextReader& read) {
    auto assets = std::make_shared<EconomyAssets>();
    EconomyAssets& a = *assets;
    // Problem is private, so the free helpers ReadFile and ParseColor cannot call it. This lambda,
    // made inside a member, passes them that access.
    auto problem = [&a](const std::string& m) { a.Problem(m); };

    // One index for balls, gear and consumables together, so an id must be unique across all three
    // files and not just within its own.
    std::map<std::string, std::shared_ptr<const Item>> itemsById;
    auto addItem = [&](const std::string& file, std::shared_ptr<const Item> item) {
        if (item->id.empty()) {
            problem(file + ": the item \"" + item->name + "\" has no id; left out");
            return false;
        }
        // emplace leaves an existing entry untouched, so the first item read keeps the id. Balls
        // are read before gear and gear before consumables: a gear item that reuses a ball's id is
        // the one left out.
        if (!itemsById.emplace(item->id, item).second) {
            problem(file + ": the item id " + item->id + " is used twice; the later one (\"" +
                    item->name + "\") is left out");
            return false;
        }
        return true;
    };

    if (auto file = ReadFile<ItemsFile<BallJson>>(read, kBallsFile, problem)) {
        for (const BallJson& j : file->items) {
            auto ball = std::make_shared<BallItem>();
            CopyItemFields(j, *ball);
            ball->texture = j.texture;
            ball->textureType = j.textureType;
            ball->trail = j.trail;
            ball->throwParticules = j.throwParticules;
            if (ball->itemType != ItemType::Equipable)
                problem(std::string(kBallsFile) + ": the ball " + ball->id +
                        " is not equipable; read as equipable");
            // Set whatever the file says, since the shop offers below tell balls and gear from
            // consumables by this value alone.
            ball->itemType = ItemType::Equipable;
            // The list grows only when the index accepted the item, which keeps the two in
            // agreement. Both share the same object, so it has to be complete before this point.
            if (addItem(kBallsFile, ball)) a.balls.push_back(ball);
        }
    }
    if (auto file = ReadFile<ItemsFile<GearJson>>(read, kGearFile, problem)) {
        for (const GearJson& j : file->items) {
            auto gear = std::make_shared<GearItem>();
            CopyItemFields(j, *gear);
            gear->texture = j.texture;
            gear->gearType = j.gearType;
            if (gear->itemType != ItemType::Equipable)
                problem(std::string(kGearFile) + ": the gear item " + gear->id +
                        " is not equipable; read as equipable");
            gear->itemType = ItemType::Equipable;
            if (addItem(kGearFile, gear)) a.gear.push_back(gear);
        }
    }
    if (auto file = ReadFile<ItemsFile<ConsumableJson>>(read, kConsumablesFile, problem)) {
        for (const ConsumableJson& j : file->items) {
            auto consumable = std::make_shared<ConsumableItem>();
            CopyItemFields(j, *consumable);
            consumable->type = j.type;
            // Only Equipable is corrected; any other authored value is kept. No consumable can
            // then pass the shop's check for equipable items.
            if (consumable->itemType == ItemType::Equipable) {
                problem(std::string(kConsumablesFile) + ": the consumable " + consumable->id +
                        " is marked equipable; read as consumable");
                consumable->itemType = ItemType::Consumable;
            }
            if (addItem(kConsumablesFile, consumable)) a.consumables.push_back(consumable);
        }
    }

    auto findItem = [&](const std::string& id) -> std::shared_ptr<const Item> {
        auto it = itemsById.find(id);
        return it == itemsById.end() ? nullptr : it->second;
    };

    if (auto file = ReadFile<LootBagsFile>(read, kLootBagsFile, problem)) {
        std::set<std::string> names;
        for (const LootBagJson& j : file->lootBags) {
            const std::string where = std::string(kLootBagsFile) + ": the bag \"" + j.name + "\"";
            // FindLootBox sees just the bags accepted so far, so a bag that was left out does not
            // block its id for a later one.
            if (j.id.empty() || a.FindLootBox(j.id)) {
                problem(where + " has no id or one already used; left out");
                continue;
            }
            // Tested after the id, so a bag rejected for its id does not use up its name. The name
            // has to be unique because FindLootBoxByName returns the first match.
            if (!names.insert(j.name).second) {
                problem(where +
                        ": the name is used twice (it keys the progress counter); left "
                        "out");
                continue;
            }
            auto bag = std::make_shared<LootBoxItem>();
            bag->id = j.id;
            bag->name = j.name;
            bag->price = j.price;
            bag->icon = j.icon;
            bag->icon3d = j.icon3d;
            bag->color = ParseColor(j.color, where, problem);
            bag->modelTexture = j.modelTexture;
            bag->commonProbability = j.commonProbability;
            bag->rareProbability = j.rareProbability;
            bag->legendaryProbability = j.legendaryProbability;
            bag->tournamentProbability = j.tournamentProbability;
            std::map<Rarity, int> counts;
            // An id listed twice is added and counted twice. Unknown ids are not counted, so a bag
            // made up of them is reported below as lacking its fallback rarity.
            for (const std::string& id : j.content) {
                auto item = findItem(id);
                if (!item) {
                    problem(where + " holds the unknown item " + id + "; left out of the bag");
                    continue;
                }
                bag->content.push_back(item);
                ++counts[item->rarity];
            }
            // The draw falls back to one bucket that must hold items; a bucket with a
            // threshold above 0 but no items is never drawn from.
            Rarity fallback = bag->commonProbability > 0 ? Rarity::Common : Rarity::Rare;
            // The fallback is the most common rarity with a probability above 0, or Tournament if
            // the first three have none. With common 0.75 it is Common; with common 0 and rare 0.2
            // it is Rare; with both at 0 and legendary 0.04 it is Mythic.
            if (bag->legendaryProbability <= 0 && bag->rareProbability <= 0 &&
                bag->commonProbability <= 0)
                fallback = Rarity::Tournament;
            else if (bag->rareProbability <= 0 && bag->commonProbability <= 0)
                fallback = Rarity::Mythic;
            if (counts[fallback] == 0)
                problem(where + " has no " + Engine::EnumToString(fallback) +
                        " item, which its draw falls back to");
            const std::pair<float, Rarity> thresholds[] = {
                {bag->rareProbability, Rarity::Rare},
                {bag->legendaryProbability, Rarity::Mythic},
                {bag->tournamentProbability, Rarity::Tournament}};
            // Common has no row here because a common probability above 0 already makes Common the
            // fallback, which was checked just above. These findings are reported only; the bag is
            // still added.
            for (const auto& [p, rarity] : thresholds)
                if (p > 0 && counts[rarity] == 0)
                    problem(where + " has a " + Engine::EnumToString(rarity) +
                            " threshold but no such item");
            a.lootBoxes.push_back(bag);
        }
    }

    if (auto file = ReadFile<ShopFile>(read, kShopFile, problem)) {
        std::set<std::string> ids;
        for (const ShopItemJson& j : file->shopItems) {
            const std::string where = std::string(kShopFile) + ": the offer \"" + j.id + "\"";
            // The id test comes first, so an empty id is never put in the set. A repeated id
            // leaves the first offer in place.
            if (j.id.empty() || !ids.insert(j.id).second) {
                problem(where + " has no id or one already used; left out");
                continue;
            }
            auto offer = std::make_shared<ShopItem>();
            offer->productId = j.productId;
            offer->id = j.id;
            offer->name = j.name;
            offer->nameParameter = j.nameParameter;
            offer->description = j.description;
            offer->content = j.content;
            offer->resetTimer = j.resetTimer;
            offer->currencyType = j.currencyType;
            offer->price = j.price;
            offer->icon = j.icon;
            offer->background = j.background;
            offer->gems = j.gems;
            offer->coins = j.coins;
            offer->skillpoints = j.skillpoints;
            offer->tickets = j.tickets;
            if (!j.lootboxItem.empty()) {
                // An unknown bag leaves this pointer null but keeps the offer, so readers of
                // lootboxItem must expect null.
                offer->lootboxItem = a.FindLootBox(j.lootboxItem);
                if (!offer->lootboxItem)
                    problem(where + " refers to the unknown bag " + j.lootboxItem);
            }
            for (const std::string& id : j.items) {
                auto item = findItem(id);
                // A consumable is refused here as well as an unknown id. Only the reference is
                // dropped; the offer stays, even if its item list ends up empty.
                if (!item || item->itemType != ItemType::Equipable) {
                    problem(where + " refers to " + id +
                            ", which is no ball or gear item; left out");
                    continue;
                }
                offer->items.push_back(item);
            }
            a.shopItems.push_back(offer);
        }
    }

    if (auto file = ReadFile<DailyRewardsFile>(read, kDailyRewardsFile, problem)) {
        for (size_t i = 0; i < file->dailyRewardItems.size(); ++i) {
            const DailyRewardJson& j = file->dailyRewardItems[i];
            // The number in the message is the zero-based place in the file. It can differ from
            // the index in dailyRewards, since a reward that is left out moves the later ones up
            // by one.
            const std::string where =
                std::string(kDailyRewardsFile) + ": reward " + std::to_string(i);
            DailyRewardItem reward;
            reward.quantity = j.quantity;
            if (!j.item.empty()) reward.item = findItem(j.item);
            if (!j.lootBoxItem.empty()) reward.lootBoxItem = a.FindLootBox(j.lootBoxItem);
            if (!reward.item && !reward.lootBoxItem) {
                problem(where + " names no known item or bag; left out");
                continue;
            }
            // Reported but kept, with the quantity as authored. The check applies to consumables
            // only.
            if (reward.item && reward.item->itemType == ItemType::Consumable && j.quantity <= 0)
                problem(where + " gives a consumable with no positive quantity");
            a.dailyRewards.push_back(std::move(reward));
        }
    }

    if (auto file = ReadFile<SkillsFile>(read, kSkillsFile, problem)) {
        std::set<SkillType> types;
        for (const SkillJson& j : file->skills) {
            const std::string where =
                std::string(kSkillsFile) + ": the skill " + Engine::EnumToString(j.type);
            // An undefined type is refused before it reaches the set. Each accepted skill
            // therefore has a type of its own, and the first entry for a type wins.
            if (!Engine::EnumIsDefined(j.type) || !types.insert(j.type).second) {
                problem(where + " is unknown or authored twice; left out");
                continue;
            }
            auto skill = std::make_shared<Skill>();
            skill->id = j.id;
            skill->type = j.type;
            skill->isPassive = j.isPassive;
            skill->level = j.level;
            skill->icon = j.icon;
            skill->color = ParseColor(j.color, where, problem);
            for (size_t k = 0; k < j.levels.size(); ++k) {
                const SkillLevelJson& l = j.levels[k];
                // Entry k should say level k + 1. If the second entry (k = 1) says 3, the message
                // reads "level entry 1 says level 3", and the entry keeps both its place and its
                // authored 3.
                if (l.level != static_cast<int>(k) + 1)
                    problem(where + ": level entry " + std::to_string(k) + " says level " +
                            std::to_string(l.level));
                SkillLevel level;
                level.level = l.level;
                level.price = l.price;
                level.value = l.value;
                level.valueDescription = l.valueDescription;
                for (const SkillRequirementJson& r : l.requiredSkills)
                    level.requiredSkills.push_back(SkillRequirement{r.type, r.level});
                skill->levels.push_back(std::move(level));
            }
            if (skill->levels.empty()) problem(where + " has no levels");
            a.skills.push_back(skill);
        }
    }

    if (auto file = ReadFile<PlayerLevelFile>(read, kPlayerLevelFile, problem)) {
        a.requiredExperiencePerLevel = file->requiredExperiencePerLevel;
        if (a.requiredExperiencePerLevel.empty())
            problem(std::string(kPlayerLevelFile) + " lists no experience requirement");
        // One message covers the table however many values are below 1. The table itself is kept
        // as authored.
        for (int xp : a.requiredExperiencePerLevel)
            if (xp <= 0) {
                problem(std::string(kPlayerLevelFile) + " holds a requirement below 1");
                break;
            }
    }
    return assets;
}

std::shared_ptr<const Item> EconomyAssets::FindItem(const std::string& id) const {
    // The same answer as Load's own index, found by a linear scan. Load keeps ids unique across
    // the three lists, so the order of the loops does not affect the result for loaded data.
    for (const auto& b : balls)
        if (b->id == id) return b;
    for (const auto& g : gear)
        if (g->id == id) return g;
    for (const auto& c : consumables)
        if (c->id == id) return c;
    return nullptr;
}

std::shared_ptr<const LootBoxItem> EconomyAssets::FindLootBox(const std::string& id) const {
    for (const auto& bag : lootBoxes)
        if (bag->id == id) return bag;
    return nullptr;
}

std::shared_ptr<const LootBoxItem> EconomyAssets::FindLootBoxByName(const std::string& name) const {
    for (const auto& bag : lootBoxes)
        if (bag->name == name) return bag;
    return nullptr;
}

namespace {
// A static inside a function is built on first call, so Default and SetDefault can be used during
// another file's static initialization. It is returned by reference because both of them write to
// it.
std::shared_ptr<const EconomyAssets>& DefaultSlot() {
    static std::shared_ptr<const EconomyAssets> slot;
    return slot;
}
}  // namespace

std::shared_ptr<const EconomyAssets> EconomyAssets::Default() {
    auto& slot = DefaultSlot();
    // Loads only while the slot is null, so data put there by SetDefault before the first call
    // prevents the content from being read at all.
    if (!slot)
        slot = Load([](const std::string& name) { return Engine::Resources::LoadText(name); });
    return slot;
}

void EconomyAssets::SetDefault(std::shared_ptr<const EconomyAssets> assets) {
    // Callers that still hold the earlier pointer keep that data alive and unchanged; only later
    // calls to Default see the new one.
    DefaultSlot() = std::move(assets);
}
