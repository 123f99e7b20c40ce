/*
 * Loads the player's equipment and item levels, answers questions about them and writes changes
 * back. Awake picks the catalogues and runs Build, which fills itemSummaries and the owned and
 * locked lists from the player state. Equipment lives in two places that have to agree: the slot
 * ids in inventoryState, which are saved, and the isEquipped flags in itemSummaries, which are
 * rebuilt from those ids at load. The equip methods therefore change the ids, then the flags, then
 * raise onItemEquipped and save. The queries walk the slot ids and look them up in itemSummaries,
 * skipping ids the catalogues do not have.
 */
#include "game/shell/economy/Inventory.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/SkillType.h"
#include "game/shell/economy/UpgradeProgression.h"

namespace {
// Does nothing when the id is not in the list, so UnlockItem can call it for an item that is
// already owned.
template <class T>
void Remove(std::vector<std::shared_ptr<const T>>& list, const std::string& id) {
    std::erase_if(list, [&id](const std::shared_ptr<const T>& item) { return item->id == id; });
}
}  // namespace

PlayerInfos* Inventory::Infos() const {
    return playerInfos ? playerInfos.Get() : PlayerInfos::Instance();
}

void Inventory::Awake() {
    // Both records are registered before Build, which loads and saves them.
    ItemValues::RegisterType();
    InventoryState::RegisterType();
    // The default content is used only when both lists are empty; a caller that sets just one
    // keeps the other empty.
    if (ballItems.empty() && gearItems.empty()) {
        auto assets = EconomyAssets::Default();
        ballItems = assets->balls;
        gearItems = assets->gear;
    }
    if (!Infos()) {
        Engine::Debug::LogError("Inventory: no player state in the scene; nothing is loaded");
        return;
    }
    Build();
}

void Inventory::Build() {
    PlayerInfos* infos = Infos();
    // 1. The first launch gets the starting equipment, without equip events.
    if (auto saved = infos->LoadObject<InventoryState>(kInventoryStateKey)) {
        inventoryState = *saved;
    } else {
        // The ids are written straight into the state instead of going through the equip methods,
        // which is why no events are raised. It also means the grants in step 3 find the starting
        // items already in their slots.
        inventoryState = InventoryState{};
        inventoryState.equippedShirtId = kStartingShirtId;
        inventoryState.equippedShoesId = kStartingShoesId;
        inventoryState.equippedGlovesId = "";
        inventoryState.equippedBallIds = {kStartingBallIds[0], kStartingBallIds[1]};
        // Saved right away because step 4 reads the equipment back from the player state.
        SaveState();
    }

    // 2. One saved record per catalogue item, created locked on first sight.
    itemSummaries.clear();
    ownedBallItems.clear();
    lockedBallItems.clear();
    ownedGearItems.clear();
    lockedGearItems.clear();
    // Builds the item's summary and returns whether the player owns it, which the loops below use
    // to choose the list. The equipped flag starts as false until step 4 sets it.
    auto load = [&](const std::shared_ptr<const Item>& item) {
        ItemValues values;
        bool owned = false;
        if (auto saved = infos->LoadObject<ItemValues>(item->id)) {
            values = *saved;
            values.Refresh();
            owned = infos->HasItem(item->id);
        } else {
            values = ItemValues(item->id, 1, item->statType, item->rarity);
            infos->SaveObject(item->id, values);
        }
        itemSummaries[item->id] = ItemSummary{item, values, GetItemScore(values), false, owned};
        return owned;
    };
    for (const auto& ball : ballItems)
        (load(ball) ? ownedBallItems : lockedBallItems).push_back(ball);
    for (const auto& gear : gearItems)
        (load(gear) ? ownedGearItems : lockedGearItems).push_back(gear);

    // 3. The starting items are granted at every load: their counts grow, ownership does
    // not change.
    UnlockItem(kStartingBallIds[0]);
    UnlockItem(kStartingBallIds[1]);
    UnlockItem(kStartingShirtId);
    UnlockItem(kStartingShoesId);

    // 4. The equipment as saved now.
    if (auto saved = infos->LoadObject<InventoryState>(kInventoryStateKey)) inventoryState = *saved;
    for (const std::string& id : inventoryState.equippedBallIds) SetEquipped(id, true);
    SetEquipped(inventoryState.equippedShirtId, true);
    SetEquipped(inventoryState.equippedShoesId, true);
    // An empty gloves id is a normal state, so it is skipped here instead of being logged as an
    // unknown item.
    if (!inventoryState.equippedGlovesId.empty())
        SetEquipped(inventoryState.equippedGlovesId, true);
}

// Changes only the flag in the summary; the caller is responsible for the matching slot id in
// inventoryState. An id left in the save after its item has gone from the catalogues gives a
// warning and stays in the slot.
void Inventory::SetEquipped(const std::string& id, bool equipped) {
    auto it = itemSummaries.find(id);
    if (it == itemSummaries.end()) {
        Engine::Debug::LogWarning("Inventory: the equipped item " + id +
                                  " is not in the catalogues");
        return;
    }
    it->second.isEquipped = equipped;
}

void Inventory::SetUnlocked(const std::string& id) {
    auto it = itemSummaries.find(id);
    if (it != itemSummaries.end()) it->second.isUnlocked = true;
}

void Inventory::SaveState() {
    if (PlayerInfos* infos = Infos()) infos->SaveObject(kInventoryStateKey, inventoryState);
}

std::shared_ptr<const BallItem> Inventory::FindBall(const std::string& id) const {
    for (const auto& ball : ballItems)
        if (ball->id == id) return ball;
    return nullptr;
}

// Looks for a ball first and for gear only if there is none, so an id must be unique across both
// catalogues. An unknown id returns before CollectItem, so no count is saved for it.
void Inventory::UnlockItem(const std::string& id) {
    PlayerInfos* infos = Infos();
    auto ball = FindBall(id);
    auto gear = ball ? nullptr : GetGearItem(id);
    if (!infos || (!ball && !gear)) {
        Engine::Debug::LogError("Inventory: cannot unlock " + id +
                                ", which is no catalogue ball or gear item");
        return;
    }
    infos->CollectItem(id, 1);
    if (ball) {
        ownedBallItems.push_back(ball);
        Remove(lockedBallItems, id);
        // Starting balls come through here at every load. Without the search for the id, slots [A,
        // B] would grow to [A, B, A, B] on the second launch.
        const auto& equipped = inventoryState.equippedBallIds;
        if (static_cast<int>(equipped.size()) < kMaxEquippedBalls &&
            std::find(equipped.begin(), equipped.end(), id) == equipped.end())
            EquipBallItem(ball, nullptr);
    } else {
        ownedGearItems.push_back(gear);
        Remove(lockedGearItems, id);
        // Only empty gloves slots are filled automatically; a new shirt or new shoes stay in the
        // bag until EquipGearItem is called.
        if (gear->gearType == GearType::Gloves && inventoryState.equippedGlovesId.empty())
            EquipGearItem(gear);
    }
    SetUnlocked(id);
}

void Inventory::EquipBallItem(const std::shared_ptr<const BallItem>& newBallItem,
                              const std::shared_ptr<const BallItem>& oldBallItem) {
    if (!newBallItem) return;
    auto& ids = inventoryState.equippedBallIds;
    if (static_cast<int>(ids.size()) < kMaxEquippedBalls) {
        ids.push_back(newBallItem->id);
    } else {
        if (!oldBallItem) return;
        // Overwriting the id in place keeps the other balls in their slots. If the old ball is not
        // in a slot, the method returns before any flag, event or save.
        auto slot = std::find(ids.begin(), ids.end(), oldBallItem->id);
        if (slot == ids.end()) {
            Engine::Debug::LogError("Inventory: the ball to replace (" + oldBallItem->id +
                                    ") is not equipped");
            return;
        }
        *slot = newBallItem->id;
    }
    SetEquipped(newBallItem->id, true);
    if (oldBallItem) SetEquipped(oldBallItem->id, false);
    // Handlers run when slots and flags are already updated but before the save, so the stored
    // state still holds the previous equipment at that moment.
    onItemEquipped.Invoke(newBallItem);
    SaveState();
}

void Inventory::EquipGearItem(const std::shared_ptr<const GearItem>& newGearItem) {
    if (!newGearItem) return;
    // Points at the id string of the matching slot, so one piece of swap code below serves the
    // three gear types.
    std::string* slot = nullptr;
    switch (newGearItem->gearType) {
        case GearType::Shirt:
            slot = &inventoryState.equippedShirtId;
            break;
        case GearType::Shoes:
            slot = &inventoryState.equippedShoesId;
            break;
        case GearType::Gloves:
            slot = &inventoryState.equippedGlovesId;
            break;
    }
    if (!slot) return;
    // The old flag is cleared before the new one is set, so equipping the item already worn ends
    // with its flag true. The empty check avoids a warning when the first gloves go on.
    if (!slot->empty()) SetEquipped(*slot, false);
    *slot = newGearItem->id;
    SetEquipped(newGearItem->id, true);
    onItemEquipped.Invoke(newGearItem);
    SaveState();
}

void Inventory::PurchaseItemUpgrade(const ItemSummary& itemSummary) {
    PlayerInfos* infos = Infos();
    if (!infos || !itemSummary.item) return;
    // Works on a copy because the argument may refer to the very entry in itemSummaries that is
    // overwritten at the end.
    ItemSummary summary = itemSummary;
    const float discount = infos->GetSkillLevel(Engine::EnumToString(SkillType::Discount)) > 0
                               ? UpgradeProgression::kDiscountFactor
                               : 1.0f;
    // The cost is a whole number with the fraction dropped: a Common item at level 1 costs 25, and
    // with the discount 22.5 becomes 22.
    const int cost =
        UpgradeProgression::GetLevelCost(summary.values.level, summary.values.rarity, discount);
    if (infos->Coins() >= cost) {
        summary.values.AddLevel();
        infos->SaveObject(summary.item->id, summary.values);
        // SetCoins adds its argument to the balance, so the price is passed as a negative number.
        infos->SetCoins(-cost);
    }
    summary.values.Refresh();
    summary.score = GetItemScore(summary.values);
    // Replaces the whole entry, so pass a current summary: an old copy would bring back its old
    // level and flags.
    itemSummaries[summary.item->id] = summary;
}

const ItemValues* Inventory::GetItemValues(const std::string& id) const {
    auto it = itemSummaries.find(id);
    return it == itemSummaries.end() ? nullptr : &it->second.values;
}

// The pointer leads into the map, so it shows later changes to the entry and stays valid until
// itemSummaries is cleared or the entry erased.
const ItemSummary* Inventory::GetItemSummary(const std::string& id) const {
    auto it = itemSummaries.find(id);
    return it == itemSummaries.end() ? nullptr : &it->second;
}

std::shared_ptr<const GearItem> Inventory::GetGearItem(const std::string& id) const {
    for (const auto& gear : gearItems)
        if (gear->id == id) return gear;
    return nullptr;
}

// Returns copies, and may hold fewer entries than there are slots when a saved id is not in the
// catalogues.
std::vector<ItemSummary> Inventory::GetAllEquippedBalls() const {
    std::vector<ItemSummary> out;
    for (const std::string& id : inventoryState.equippedBallIds)
        if (const ItemSummary* s = GetItemSummary(id)) out.push_back(*s);
    return out;
}

std::vector<ItemSummary> Inventory::GetAllEquippedGearItems() const {
    std::vector<ItemSummary> out;
    if (const ItemSummary* s = GetItemSummary(inventoryState.equippedShirtId)) out.push_back(*s);
    if (const ItemSummary* s = GetItemSummary(inventoryState.equippedShoesId)) out.push_back(*s);
    if (!inventoryState.equippedGlovesId.empty())
        if (const ItemSummary* s = GetItemSummary(inventoryState.equippedGlovesId))
            out.push_back(*s);
    return out;
}

// There is one stat per item, so the mean is that stat with its fraction dropped, and the divisor
// is 1. Call it again whenever statValue changes, since the score is stored beside the values.
ItemScore Inventory::GetItemScore(const ItemValues& itemValues) {
    ItemScore score;
    score.scores = {itemValues.statValue};
    float sum = 0;
    for (float s : score.scores) sum += s;
    score.totalScore = static_cast<int>(sum / static_cast<float>(score.scores.size()));
    return score;
}

int Inventory::GetGlobalScore() const {
    int sum = 0;
    int count = 0;
    // Balls and gear go into one sum, so each item weighs the same: totals 10, 14, 4, 6 and 7 give
    // 41 / 5 = 8.
    for (const auto& list : {GetAllEquippedBalls(), GetAllEquippedGearItems()})
        for (const ItemSummary& s : list) {
            sum += s.score.totalScore;
            ++count;
        }
    return count == 0 ? 0 : sum / count;
}

const ItemSummary* Inventory::GetBestBallItem() const {
    const ItemSummary* first = nullptr;
    const ItemSummary* best = nullptr;
    for (const std::string& id : inventoryState.equippedBallIds) {
        const ItemSummary* s = GetItemSummary(id);
        if (!s) continue;
        if (!first) first = s;
        // The strict comparison lets the earlier slot win a tie: values 3, 7, 7, 2 pick slot 1. A
        // value of 0 cannot become best, which leaves `first` as the answer when all are 0.
        if (s->values.statValue > 0 && (!best || s->values.statValue > best->values.statValue))
            best = s;
    }
    return best ? best : first;
}

std::shared_ptr<const BallItem> Inventory::GetEquippedBallItem() const {
    const auto& ids = inventoryState.equippedBallIds;
    if (ids.empty()) return nullptr;
    // The upper bound of Range is exclusive, so the index stays inside the list. The result is
    // also null when the drawn id is not in the catalogue.
    return FindBall(
        ids[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(ids.size())))]);
}

std::shared_ptr<const BallItem> Inventory::GetRandomBallItem() const {
    if (ballItems.empty()) return nullptr;
    return ballItems[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(ballItems.size())))];
}

ItemValues Inventory::GetRandomBallItemValues(const std::shared_ptr<const BallItem>& ballItem,
                                              int leagueId) const {
    (void)leagueId;
    const int level = Engine::Random::Range(1, 4);
    const Rarity rarity = Engine::Random::Range(0, 2) == 0 ? Rarity::Common : Rarity::Rare;
    ItemValues values(ballItem ? ballItem->id : std::string(), level, StatType::Impact, rarity);
    // The values already start at the drawn level and then gain level - 1 more: a draw of 1 stays
    // 1, 2 becomes 3 and 3 becomes 5.
    for (int i = 1; i < level; ++i) values.AddLevel();
    return values;
}

std::shared_ptr<const GearItem> Inventory::GetRandomGearItem(Rarity rarity, GearType type) const {
    std::vector<std::shared_ptr<const GearItem>> matches;
    // Matches are collected first so that one draw gives them equal chances, wherever they stand
    // in the catalogue.
    for (const auto& gear : gearItems)
        if (gear->rarity == rarity && gear->gearType == type) matches.push_back(gear);
    if (matches.empty()) {
        Engine::Debug::LogWarning("Inventory: no " + Engine::EnumToString(rarity) + " " +
                                  Engine::EnumToString(type) + " in the gear catalogue");
        return nullptr;
    }
    return matches[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(matches.size())))];
}
