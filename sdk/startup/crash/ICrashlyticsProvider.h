#pragma once

#include <exception>
#include <memory>
#include <string>

#include "sdk/startup/crash/AdEventParams.h"
#include "sdk/startup/crash/CrashReportManagerParameters.h"
#include "sdk/startup/crash/CrashReporter.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::CrashReport {

// One crash-report service the manager can choose.
class ICrashlyticsProvider {
public:
    virtual ~ICrashlyticsProvider() = default;
    virtual void Configure(const ZantrySettings& settings) = 0;
    // Adds the provider's handler to the host's analytics-consent event.
    virtual void Initialize(
        const std::shared_ptr<AnalyticsConsentEvent>& analyticsConsentEvent) = 0;
    virtual CrashReporter CrashReporterType() const = 0;
    // Its share of players, 0 to 100; a negative share takes what the others leave.
    virtual float UserPercentage() const = 0;
    virtual void LogLevelStart(const std::string& level) = 0;
    virtual void LogLevelFinish(const std::string& level) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCustomData(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProfile(const std::string& profile) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogAdEvent(const std::string& eventName, const AdEventParams& params) = 0;
};

}  // namespace Zantry::Moxel::CrashReport
