#pragma once

#include <cstdint>
#include <optional>

#include "engine/storage/DateTime.h"
#include "sdk/analytics/hub/ConversionEventInfo.h"
#include "sdk/analytics/hub/ConversionEventName.h"
#include "sdk/analytics/hub/ConversionEventsSettings.h"

namespace Zantry::Moxel::Internal::Analytics {

// Which ad-watching milestone of the settings a closed interstitial or rewarded video
// reached, while the install is young enough. Main thread.
class ConversionEventsManager {
public:
    static ConversionEventsManager& Instance();

    // With the install date of the analytics storage.
    void Initialize(const std::optional<ConversionEventsSettings>& settings);
    void Initialize(const std::optional<ConversionEventsSettings>& settings,
                    const std::optional<Engine::DateTime>& installDate);

    // By the closed ad's watched count of its format.
    std::optional<ConversionEventInfo> GetInterstitialConversionEvent(int32_t adWatchedCount) const;
    std::optional<ConversionEventInfo> GetRewardedVideoConversionEvent(
        int32_t adWatchedCount) const;

    const std::optional<Engine::DateTime>& ExpirationDateTime() const {
        return _expirationDateTime;
    }

private:
    std::optional<ConversionEventInfo> GetConversionAdEvent(int32_t adWatchedCount,
                                                            ConversionEventName name) const;

    std::optional<Engine::DateTime> _expirationDateTime;
    std::optional<ConversionEventsSettings> _eventsSettings;
};

}  // namespace Zantry::Moxel::Internal::Analytics
