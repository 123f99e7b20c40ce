#pragma once

namespace Engine {
class Transform;
}
class InventoryUI;

namespace Content::Menu {

// Card templates of the inventory tab.
constexpr const char* kInventoryRow = "InventoryRow";
constexpr const char* kInventorySpacer = "InventorySpacer";
constexpr const char* kInventoryBallCard = "InventoryBallCard";
constexpr const char* kInventoryShirtCard = "InventoryShirtCard";
constexpr const char* kInventoryShoesCard = "InventoryShoesCard";
constexpr const char* kInventoryGlovesCard = "InventoryGlovesCard";
constexpr const char* kInventoryEmptyCard = "InventoryEmptyCard";

void RegisterInventoryCards();

// The inventory tab under `menu` ("Inventory"): the stats above the gallery bowler, which
// stands in the middle band, the ball and gear tabs below it, and the list, focus, replace
// and appearance views over everything.
void BuildInventory(InventoryUI* screen, Engine::Transform* menu);

}  // namespace Content::Menu
