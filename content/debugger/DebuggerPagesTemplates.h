#pragma once

namespace Content {

// The debugger's environment, SDK list, settings, privacy, crash-reporter, analytics
// provider and attribution pages. Register after DebuggerTemplates: they join the home menu.
class DebuggerPagesTemplates {
public:
    static constexpr const char* kEnvironment = "ZantryDebugger/EnvironmentScreen";
    static constexpr const char* kSdkList = "ZantryDebugger/SDKListScreen";
    static constexpr const char* kSettings = "ZantryDebugger/ZantrySettingsScreen";
    static constexpr const char* kPrivacy = "ZantryDebugger/PrivacyScreen";
    static constexpr const char* kCrashReporter = "ZantryDebugger/CrashReporterScreen";
    static constexpr const char* kAnalyticsProviders = "ZantryDebugger/AnalyticsProviderScreen";
    static constexpr const char* kAttribution = "ZantryDebugger/AttributionScreen";
    static constexpr const char* kAttributionAds = "ZantryDebugger/AttributionAdsScreen";
    static void Register();
};

}  // namespace Content
