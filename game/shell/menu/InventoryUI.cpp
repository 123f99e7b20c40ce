/*
 * Switches the inventory root on or off; an unset root makes the call a no-op.
 */
#include "game/shell/menu/InventoryUI.h"

void InventoryUI::Show(bool value) {
    if (inventoryUI) inventoryUI->SetActive(value);
}
