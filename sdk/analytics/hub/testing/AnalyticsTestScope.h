#pragma once

#include <memory>

#include "engine/testing/TestWorld.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsLog.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/analytics/hub/testing/FakeAnalyticsClock.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Internal::Analytics::Testing {

// A fresh process for analytics: a headless world with its own data folder (so its own
// key-value store), the SDK's log lines recorded, a fake clock, and every analytics
// singleton, binding and registration forgotten before and after the test.
class AnalyticsTestScope {
public:
    AnalyticsTestScope() : clock(std::make_shared<FakeAnalyticsClock>()) {
        ResetAll();
        AnalyticsClock::Set(clock);
    }
    ~AnalyticsTestScope() {
        ResetAll();
        AnalyticsClock::Set(nullptr);
    }
    AnalyticsTestScope(const AnalyticsTestScope&) = delete;
    AnalyticsTestScope& operator=(const AnalyticsTestScope&) = delete;

    // The engine log lines written so far.
    Core::Testing::RecordingLogHandler& log() { return *env.engineLog; }

    Engine::Testing::TestWorld world;
    Core::Testing::SdkCoreTestEnvironment env;
    std::shared_ptr<FakeAnalyticsClock> clock;

private:
    static void ResetAll() {
        AnalyticsManager::Internal::Reset();
        AnalyticsProviderRegistry::Clear();
        AnalyticsBindings::Reset();
        AnalyticsSettings::Reset();
        AnalyticsStorageHelper::ResetInstance();
        AnalyticsSessionManager::ResetInstance();
        AnalyticsEventLogger::ResetInstance();
        AnalyticsUserIdHelper::Reset();
        AnalyticsLog::Reset();
    }
};

}  // namespace Zantry::Moxel::Internal::Analytics::Testing
