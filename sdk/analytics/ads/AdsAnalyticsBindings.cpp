/*
 * Keeps one process-wide set of functions and answers the ad trackers' memory-context lookups from
 * it, reading the set afresh on each call so that a binding filled in late takes effect at once.
 */
#include "sdk/analytics/ads/AdsAnalyticsBindings.h"

namespace Zantry::Moxel::Internal::Analytics {

AdsAnalyticsBindings& AdsAnalyticsBindings::Get() {
    static AdsAnalyticsBindings bindings;
    return bindings;
}

AdsAnalyticsBindings::MemoryContext AdsAnalyticsBindings::MemoryContextForTrigger(
    ImpressionAdUnitFormat format) {
    const auto& bound = Get().memoryContextForTrigger;
    return bound ? bound(format) : std::nullopt;
}

AdsAnalyticsBindings::MemoryContext AdsAnalyticsBindings::MemoryContextForShown(
    ImpressionAdUnitFormat format, const std::string& adNetwork) {
    const auto& bound = Get().memoryContextForShown;
    return bound ? bound(format, adNetwork) : std::nullopt;
}

AdsAnalyticsBindings::MemoryContext AdsAnalyticsBindings::MemoryContextForEnded(
    ImpressionAdUnitFormat format) {
    const auto& bound = Get().memoryContextForEnded;
    return bound ? bound(format) : std::nullopt;
}

void AdsAnalyticsBindings::Reset() {
    // Assigns over the single object, so a reference taken earlier from Get() stays valid and sees
    // the emptied bindings.
    Get() = AdsAnalyticsBindings{};
}

}  // namespace Zantry::Moxel::Internal::Analytics
