#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

// One game's start, built by the facade and handed to every subscriber of the hub's
// game-started event. Enumeration-valued fields hold the value's name (EnumValueName).
struct GameStartedParameters {
    std::string level;
    int32_t ordinal = 0;
    int32_t loop = 1;
    // The hub fills it with `level` when empty.
    std::string levelDefinitionID;
    std::optional<std::string> progression;
    int32_t levelMoves = 0;
    int32_t additionalMovesGranted = 0;
    std::optional<float> numberOfObjectives;
    std::optional<std::string> gameMode;
    std::optional<std::string> seed;
    EventContextProperties eventContextProperties;
};

}  // namespace Zantry::Moxel::Internal::Analytics
