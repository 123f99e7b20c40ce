#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/shell/economy/BallItem.h"
#include "game/shell/economy/GearItem.h"
#include "game/shell/economy/InventoryState.h"
#include "game/shell/economy/ItemScore.h"
#include "game/shell/economy/ItemSummary.h"
#include "game/shell/economy/ItemValues.h"

class PlayerInfos;

// The equipment model: the ball and gear catalogues, which items the player owns, which are
// equipped (up to six balls, a shirt, shoes and gloves), each item's level and stat value,
// and the scores that stand for the player's power. Built at creation from the saved state
// (the player state must be created first); every change of equipment is saved at once.
// Main thread only.
class Inventory : public Engine::Component {
public:
    static constexpr int kMaxEquippedBalls = 6;
    static constexpr const char* kInventoryStateKey = "inventoryState";
    // The first-launch equipment.
    static constexpr const char* kStartingShirtId = "04b59a86-a951-4883-8491-a62f751bc826";
    static constexpr const char* kStartingShoesId = "c13a2442-2d58-4677-967f-c08073a292ad";
    static constexpr const char* kStartingBallIds[2] = {"15b1aa6d-9cae-4e5e-8950-c49e68cdc16d",
                                                        "e30b18c6-136e-43fd-8fda-f8486e85bb01"};

    // The authored catalogues in authored order; the content's catalogues when none are set.
    std::vector<std::shared_ptr<const BallItem>> ballItems;
    std::vector<std::shared_ptr<const GearItem>> gearItems;
    // The player state; the scene's when not set.
    Engine::Ref<PlayerInfos> playerInfos;

    // Every catalogue item by id.
    std::map<std::string, ItemSummary> itemSummaries;
    std::vector<std::shared_ptr<const BallItem>> ownedBallItems;
    std::vector<std::shared_ptr<const BallItem>> lockedBallItems;
    std::vector<std::shared_ptr<const GearItem>> ownedGearItems;
    std::vector<std::shared_ptr<const GearItem>> lockedGearItems;
    InventoryState inventoryState;

    Engine::Event<std::shared_ptr<const Item>> onItemEquipped;

    void Awake() override;

    const std::vector<std::shared_ptr<const BallItem>>& BallItems() const { return ballItems; }
    const std::vector<std::shared_ptr<const GearItem>>& GearItems() const { return gearItems; }
    const std::vector<std::shared_ptr<const BallItem>>& OwnedBallItems() const {
        return ownedBallItems;
    }
    const std::vector<std::shared_ptr<const BallItem>>& LockedBallItems() const {
        return lockedBallItems;
    }
    const std::vector<std::shared_ptr<const GearItem>>& OwnedGearItems() const {
        return ownedGearItems;
    }
    const std::vector<std::shared_ptr<const GearItem>>& LockedGearItems() const {
        return lockedGearItems;
    }
    const InventoryState& InventoryStateValue() const { return inventoryState; }

    // The player obtains a catalogue ball or gear item (also one already owned: its count
    // grows). A ball is equipped while fewer than six are; the first gloves are put on.
    void UnlockItem(const std::string& id);
    // Equips a ball: appended while fewer than six are equipped, else in oldBallItem's slot
    // (nothing without one).
    void EquipBallItem(const std::shared_ptr<const BallItem>& newBallItem,
                       const std::shared_ptr<const BallItem>& oldBallItem = nullptr);
    // Equips gear in the slot of its gear type.
    void EquipGearItem(const std::shared_ptr<const GearItem>& newGearItem);
    // Pays coins for the next level when the player has them; the summary (its flags as
    // passed in) is refreshed and stored back either way.
    void PurchaseItemUpgrade(const ItemSummary& itemSummary);

    // Null for an id that is not in the catalogues.
    const ItemValues* GetItemValues(const std::string& id) const;
    const ItemSummary* GetItemSummary(const std::string& id) const;
    std::shared_ptr<const GearItem> GetGearItem(const std::string& id) const;
    // In slot order.
    std::vector<ItemSummary> GetAllEquippedBalls() const;
    // The shirt, the shoes, then the gloves when some are worn.
    std::vector<ItemSummary> GetAllEquippedGearItems() const;
    static ItemScore GetItemScore(const ItemValues& itemValues);
    // The mean (integer division) of the total scores of the equipped balls and gear; 0
    // when nothing is equipped.
    int GetGlobalScore() const;
    // The equipped ball with the highest stat value (the earliest slot on a tie); the first
    // equipped ball when none is above 0; null when no ball is equipped.
    const ItemSummary* GetBestBallItem() const;
    // A uniformly random equipped ball; null when none is.
    std::shared_ptr<const BallItem> GetEquippedBallItem() const;
    // A uniformly random ball of the catalogue (for simulated opponents).
    std::shared_ptr<const BallItem> GetRandomBallItem() const;
    // An opponent's ball at level 1, 3 or 5, Common or Rare, stat Impact. The league is not
    // used.
    ItemValues GetRandomBallItemValues(const std::shared_ptr<const BallItem>& ballItem,
                                       int leagueId) const;
    // A uniformly random catalogue gear item of that rarity and type; null when there is
    // none.
    std::shared_ptr<const GearItem> GetRandomGearItem(Rarity rarity, GearType type) const;

private:
    PlayerInfos* Infos() const;
    void Build();
    void SetEquipped(const std::string& id, bool equipped);
    void SetUnlocked(const std::string& id);
    void SaveState();
    std::shared_ptr<const BallItem> FindBall(const std::string& id) const;
};
