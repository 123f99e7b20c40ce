#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "sdk/core/EventContextProperties.h"
#include "sdk/startup/privacy/sourcepoint/SourcepointConfiguration.h"

namespace Zantry::Moxel::Privacy {

// What the privacy module takes from modules it does not link: the SDK host fills these
// once at start-up. An empty binding answers its neutral value (no version, no user id,
// not a first launch, no remote record) or does nothing.
struct PrivacyBindings {
    // The SDK version (ZantryMoxel.Version).
    std::function<std::string()> sdkVersion;
    // The analytics user id (AnalyticsUserIdHelper.GetUserId).
    std::function<std::string()> analyticsUserId;
    // The analytics counters' first launch of the application.
    std::function<bool()> isFirstAppLaunch;
    // The facade's custom event with context, sent to ZantryAnalytics only.
    std::function<void(const std::string& eventName, const std::string& type,
                       const EventContextProperties& context)>
        trackCustomEvent;
    // Crash reporting's Log and LogException.
    std::function<void(const std::string& message)> logCrashReportMessage;
    std::function<void(const std::exception& exception)> logCrashReportException;
    // The remote-configuration record SourcepointConfiguration; none when absent.
    std::function<std::optional<Sourcepoint::SourcepointConfiguration>()>
        remoteSourcepointConfiguration;

    static PrivacyBindings& Get();
    // Every binding empty again (tests).
    static void Reset();

    // The bindings' answers, neutral when unbound.
    static std::string SdkVersion();
    static std::string AnalyticsUserId();
    static bool IsFirstAppLaunch();
    static void TrackCustomEvent(const std::string& eventName, const std::string& type,
                                 const EventContextProperties& context);
    static void LogCrashReportMessage(const std::string& message);
    static void LogCrashReportException(const std::exception& exception);
    static std::optional<Sourcepoint::SourcepointConfiguration> RemoteSourcepointConfiguration();
};

}  // namespace Zantry::Moxel::Privacy
