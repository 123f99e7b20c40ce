/*
 * Decides whether a watched ad counts as a declared conversion event. Initialize stores the
 * settings and derives an expiry moment from the install date. Both format lookups go through
 * GetConversionAdEvent, which returns none unless both fields are filled.
 */
#include "sdk/analytics/hub/ConversionEventsManager.h"

#include "sdk/analytics/hub/AnalyticsClock.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"

namespace Zantry::Moxel::Internal::Analytics {

ConversionEventsManager& ConversionEventsManager::Instance() {
    static auto* instance = new ConversionEventsManager();
    return *instance;
}

void ConversionEventsManager::Initialize(const std::optional<ConversionEventsSettings>& settings) {
    Initialize(settings, AnalyticsStorageHelper::Instance().GetFirstAppLaunchDate());
}

void ConversionEventsManager::Initialize(const std::optional<ConversionEventsSettings>& settings,
                                         const std::optional<Engine::DateTime>& installDate) {
    // Both are cleared first, so a repeated call with unusable settings or no install date cannot
    // leave an earlier expiry in force.
    _eventsSettings.reset();
    _expirationDateTime.reset();
    if (!settings || !settings->IsEnabled() || settings->DaysUntilExpiration < 1) return;
    _eventsSettings = settings;
    if (!installDate) return;
    // A date of a kind other than Local is taken as UTC already.
    const Engine::DateTime utc = installDate->Kind() == Engine::DateTimeKind::Local
                                     ? installDate->ToUniversalTime()
                                     : *installDate;
    // Counted from midnight UTC of the install day: installed on day 10 at 22:15 with 7 days,
    // events stop on day 17 at 00:00, short of 7 full days.
    _expirationDateTime = utc.Date().AddDays(settings->DaysUntilExpiration);
}

std::optional<ConversionEventInfo> ConversionEventsManager::GetInterstitialConversionEvent(
    int32_t adWatchedCount) const {
    return GetConversionAdEvent(adWatchedCount, ConversionEventName::FS);
}

std::optional<ConversionEventInfo> ConversionEventsManager::GetRewardedVideoConversionEvent(
    int32_t adWatchedCount) const {
    return GetConversionAdEvent(adWatchedCount, ConversionEventName::RV);
}

std::optional<ConversionEventInfo> ConversionEventsManager::GetConversionAdEvent(
    int32_t adWatchedCount, ConversionEventName name) const {
    if (!_eventsSettings || !_expirationDateTime) return std::nullopt;
    if (!(AnalyticsClock::UtcNow().Ticks() < _expirationDateTime->Ticks())) return std::nullopt;
    // The count must equal the target: with targets 3 and 5, a count of 4 gives none. The first
    // match in list order wins.
    for (const auto& event : _eventsSettings->AdEvents)
        if (event.Name == name && event.TargetNumberAdsWatched == adWatchedCount)
            return static_cast<const ConversionEventInfo&>(event);
    return std::nullopt;
}

}  // namespace Zantry::Moxel::Internal::Analytics
