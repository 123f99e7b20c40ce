#pragma once

#include <functional>
#include <string>

namespace Zantry::Moxel::CrashReport {

// What crash reporting reads from the modules that stand above it (analytics, ads, remote
// configuration, the facade) when the crash reporter becomes ready. Each is a plain function
// the SDK host fills in at start-up; an empty one gives an empty text (or does nothing).
// Main thread.
struct CrashReportContext {
    // The analytics user id (AnalyticsUserIdHelper::GetUserId).
    std::function<std::string()> userId;
    // The selected mediation type's name ("MaxAds"), empty when none is selected.
    std::function<std::string()> mediation;
    // The SDK version text.
    std::function<std::string()> sdkVersion;
    // The live configuration's ids (comma-separated lists where there are several).
    std::function<std::string()> segmentationUuid;
    std::function<std::string()> abTestUuid;
    std::function<std::string()> abTestCohortUuid;
    std::function<std::string()> abTestTreatmentUuid;
    std::function<std::string()> abTestVersionUuid;
    // The stored configuration address and the configuration id.
    std::function<std::string()> configUrl;
    std::function<std::string()> configId;
    // Sets the low-memory crash keys again (LowMemorySessionTracker::RefreshCrashKeys).
    std::function<void()> refreshLowMemoryCrashKeys;

    static CrashReportContext& Get();
    // Empties every binding (tests).
    static void Reset();
};

}  // namespace Zantry::Moxel::CrashReport
