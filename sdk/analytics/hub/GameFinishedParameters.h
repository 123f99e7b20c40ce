#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

// One game's end, built by the facade and handed to every subscriber of the hub's
// game-finished event. Enumeration-valued fields hold the value's name (EnumValueName).
struct GameFinishedParameters {
    // Milliseconds of play, set by the hub from its game timer.
    int32_t gameDuration = 0;
    // None becomes "game" at the hub.
    std::optional<std::string> level = std::string();
    // True when the game was won.
    bool status = false;
    float score = 0;
    std::string levelDefinitionID = "level";
    std::optional<std::string> gameEndReason;
    std::optional<int32_t> nbStars;
    std::optional<int32_t> movesUsed;
    std::optional<int32_t> movesLeft;
    std::optional<int32_t> objectivesLeft;
    float softCurrencyUsed = 0;
    float hardCurrencyUsed = 0;
    int32_t egpsUsed = 0;
    int32_t egpsRvUsed = 0;
    std::optional<int32_t> levelMoves;
    std::optional<int32_t> additionalMovesGranted;
    std::optional<int32_t> egpMoves;
    std::optional<int32_t> nbInGameBoostersUsed;
    EventContextProperties eventContextProperties;
};

}  // namespace Zantry::Moxel::Internal::Analytics
