/*
 * Registers four record types with the engine in one call. There is no guard here against a second
 * call, so being idempotent rests on Engine::RegisterType accepting repeats.
 */
#include "sdk/analytics/hub/AnalyticsRecordTypes.h"

#include "engine/storage/RegisterType.h"
#include "sdk/analytics/hub/AnalyticsConfig.h"
#include "sdk/analytics/hub/AnalyticsRefactorRemoteConfig.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/performance/LowMemoryTrackerConfiguration.h"

namespace Zantry::Moxel::Internal::Analytics {

void RegisterAnalyticsRecordTypes() {
    Engine::RegisterType<AnalyticsConfig>();
    Engine::RegisterType<AnalyticsRefactorRemoteConfig>();
    Engine::RegisterType<AnalyticsSettings>();
    Engine::RegisterType<LowMemoryTrackerConfiguration>();
}

}  // namespace Zantry::Moxel::Internal::Analytics
