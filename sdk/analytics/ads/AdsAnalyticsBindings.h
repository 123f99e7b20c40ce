#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/analytics/ads/ImpressionAdUnitFormat.h"
#include "sdk/analytics/hub/ConversionEventInfo.h"
#include "sdk/core/EventContextProperties.h"
#include "sdk/startup/crash/AdEventParams.h"

namespace Zantry::Moxel::Internal::Analytics {

class AdClosedEventAnalyticsInfo;

// What the ad hubs and trackers need of modules that are not below them: the conversion
// events, the ad memory context and the crash-report module as the SDK host holds it. Each
// is a plain function the SDK host fills in at start-up; an empty one answers none (or does
// nothing). Main thread.
struct AdsAnalyticsBindings {
    using ConversionLookup =
        std::function<std::optional<ConversionEventInfo>(const AdClosedEventAnalyticsInfo&)>;
    using MemoryContext = std::optional<EventContextProperties>;

    // The conversion event reached by a closed interstitial or rewarded video.
    ConversionLookup interstitialConversionEvent;
    ConversionLookup rewardedVideoConversionEvent;
    // The ad memory context when a show is triggered (format), when the ad shows (format, ad
    // network) and when it ends (format). The format is Interstitial or RewardedVideo.
    std::function<MemoryContext(ImpressionAdUnitFormat)> memoryContextForTrigger;
    std::function<MemoryContext(ImpressionAdUnitFormat, const std::string&)> memoryContextForShown;
    std::function<MemoryContext(ImpressionAdUnitFormat)> memoryContextForEnded;
    // The crash-report module's LogAdEvent(eventName, params).
    std::function<void(const std::string&, const CrashReport::AdEventParams&)> logAdEvent;

    // The bound memory contexts, none while unbound.
    static MemoryContext MemoryContextForTrigger(ImpressionAdUnitFormat format);
    static MemoryContext MemoryContextForShown(ImpressionAdUnitFormat format,
                                               const std::string& adNetwork);
    static MemoryContext MemoryContextForEnded(ImpressionAdUnitFormat format);

    static AdsAnalyticsBindings& Get();
    // Empties every binding (tests).
    static void Reset();
};

}  // namespace Zantry::Moxel::Internal::Analytics
