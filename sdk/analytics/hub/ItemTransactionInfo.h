/*
 * Names the item in a transaction by text and category. Either naming constructor ends in the same
 * string field, so a reader of the struct can't tell a plain text name from one taken from an
 * enumeration value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "sdk/analytics/hub/EnumValueName.h"

namespace Zantry::Moxel::Internal::Analytics {

enum class ItemType : int32_t {
    soft_currency = 0,
    hard_currency = 1,
    consumable = 2,
    persistent = 3,
    other = 4,
    unknown = 5
};
ENGINE_ENUM(ItemType, soft_currency, hard_currency, consumable, persistent, other, unknown)

// The item of a transaction, named by text or by an enumeration value's name.
struct ItemTransactionInfo {
    std::string itemName;
    ItemType itemType = ItemType::soft_currency;

    ItemTransactionInfo() = default;
    ItemTransactionInfo(std::string name, ItemType type)
        : itemName(std::move(name)), itemType(type) {}
    // Takes part only when the name is an enumeration value; text goes to the constructor above.
    template <class E>
    requires std::is_enum_v<E> ItemTransactionInfo(E name, ItemType type)
        : itemName(EnumValueName(name)), itemType(type) {}
    bool operator==(const ItemTransactionInfo&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Analytics
