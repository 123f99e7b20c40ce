/*
 * Holds one item movement, with the required facts fixed by the constructors and the rest filled
 * in afterwards by assigning fields. There is no default constructor, so an item, an amount and a
 * direction are always given. The optional fields keep "not given" apart from a real value such as
 * 0, while the plain text fields can only be empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/storage/Record.h"
#include "sdk/analytics/hub/ItemTransactionInfo.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

enum class TransactionType : int32_t { In = 0, Out = 1 };
ENGINE_ENUM(TransactionType, In, Out)

enum class ResourceType : int32_t {
    COINS = 0,
    GEMS = 1,
    ENERGY = 2,
    HEARTS = 3,
    XP = 4,
    TOKENS = 5,
    KEYS = 6,
    MATERIALS = 7,
    TICKETS = 8,
    OTHER = 9
};
ENGINE_ENUM(ResourceType, COINS, GEMS, ENERGY, HEARTS, XP, TOKENS, KEYS, MATERIALS, TICKETS, OTHER)

// An item gained or spent, reported by the game through the facade.
struct ItemTransactionParameters {
    ItemTransactionInfo item;
    double nbUnits = 0;
    TransactionType transactionType = TransactionType::In;
    std::string level;
    // An empty optional means no cost was stated; 0 is a stated cost of nothing.
    std::optional<double> unitCost;
    // The currency's enumeration value name (EnumValueName).
    std::optional<std::string> currencyUsed;
    std::optional<double> balance;
    std::string iapLocalCurrency;
    std::string placement;
    std::string subPlacement;
    std::string placementId;
    EventContextProperties eventContextProperties;
    std::optional<ResourceType> resourceType;

    ItemTransactionParameters(ItemTransactionInfo item, double nbUnits,
                              TransactionType transactionType)
        : item(std::move(item)), nbUnits(nbUnits), transactionType(transactionType) {}
    // The only constructor that sets the resource type. The other leaves it empty, which is
    // different from OTHER.
    ItemTransactionParameters(ItemTransactionInfo item, double nbUnits,
                              TransactionType transactionType, ResourceType resourceType)
        : item(std::move(item)),
          nbUnits(nbUnits),
          transactionType(transactionType),
          resourceType(resourceType) {}
};

}  // namespace Zantry::Moxel::Internal::Analytics
