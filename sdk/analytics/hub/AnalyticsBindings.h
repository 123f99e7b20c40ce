#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

struct AnalyticsConfig;
struct AnalyticsRefactorRemoteConfig;
struct PerformanceMetricsConfig;

// What analytics needs of the SDK modules that stand above it (start-up, settings, remote
// configuration, crash reporting, logging settings, the QEL event store and the ads
// module). Each is a plain function the SDK host fills in at start-up; an empty one takes
// the answer noted beside it. Main thread only, unless noted.
struct AnalyticsBindings {
    // The store variant of the SDK settings ("worldwide" when empty or unanswered).
    std::function<std::optional<std::string>()> sdkSettingsStore;
    // Remote-configuration records (their field defaults when empty).
    std::function<AnalyticsRefactorRemoteConfig()> readAnalyticsRefactorRemoteConfig;
    std::function<AnalyticsConfig()> readAnalyticsConfig;
    std::function<PerformanceMetricsConfig()> readPerformanceMetricsConfig;
    // Crash reporting's non-fatal exception and breadcrumb (the analytics log when empty).
    // May be called from any thread.
    std::function<void(const std::exception&)> logException;
    std::function<void(const std::string&)> logCrashReportingMessage;
    // Applies the SDK's log settings to analytics (nothing when empty).
    std::function<void()> updateAnalyticsLogLevel;
    // Flushes the QEL event file writer (nothing when empty).
    std::function<void()> flushPendingEvents;
    // Whether the MAX mediation is part of the build (true when empty: the build pins none).
    std::function<bool()> isMaxMediationIncluded;

    static AnalyticsBindings& Get();
    // Empties every binding (tests).
    static void Reset();
};

}  // namespace Zantry::Moxel::Internal::Analytics
