#pragma once

#include <cstdint>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Analytics {

// The destinations a custom event can name.
enum class AnalyticsProvider : int32_t {
    ZantryAnalytics = 0,
    GameAnalytics = 1,
    FirebaseAnalytics = 2,
    Adjust = 3
};
ENGINE_ENUM(AnalyticsProvider, ZantryAnalytics, GameAnalytics, FirebaseAnalytics, Adjust)

}  // namespace Zantry::Moxel::Internal::Analytics
