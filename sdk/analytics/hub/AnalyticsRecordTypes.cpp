#include "sdk/analytics/hub/AnalyticsRecordTypes.h"

#include "engine/storage/RegisterType.h"
#include "sdk/analytics/hub/AnalyticsConfig.h"
#include "sdk/analytics/hub/AnalyticsRefactorRemoteConfig.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"

namespace Zantry::Moxel::Internal::Analytics {

void RegisterAnalyticsRecordTypes() {
    Engine::RegisterType<AnalyticsConfig>();
    Engine::RegisterType<AnalyticsRefactorRemoteConfig>();
    Engine::RegisterType<AnalyticsSettings>();
}

}  // namespace Zantry::Moxel::Internal::Analytics
