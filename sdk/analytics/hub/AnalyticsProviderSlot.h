#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

// The providers the hub builds, in the order it builds them (which is the order their
// handlers run in).
enum class AnalyticsProviderSlot : int32_t {
    GameAnalytics = 0,
    Firebase = 1,
    Adjust = 2,
    TikTok = 3,
    // The default QEL path.
    ZantryAnalytics = 4,
    // The worker-thread QEL path.
    QelAnalytics = 5,
    // Built only when the MAX mediation is part of the build.
    AppLovinEvents = 6
};

}  // namespace Zantry::Moxel::Internal::Analytics
