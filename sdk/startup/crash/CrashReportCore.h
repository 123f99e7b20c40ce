#pragma once

#include <exception>
#include <string>
#include <vector>

#include "sdk/startup/crash/AdEventParams.h"
#include "sdk/startup/crash/CrashReportManagerParameters.h"
#include "sdk/startup/crash/CrashReporter.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::CrashReport {

// The crash-report module as the SDK reaches it. This base is the module of a build
// without crash reporting: every operation does nothing and answers a neutral value.
class CrashReportCore {
public:
    static constexpr CrashReporter DEFAULT_CRASH_REPORTER = CrashReporter::Firebase;

    virtual ~CrashReportCore() = default;

    virtual void Initialize(const CrashReportManagerParameters& parameters) {}
    virtual CrashReporter GetCrashReporter() const { return CrashReporter::None; }
    // Takes effect at the next launch.
    virtual void ForceCrashReporter(CrashReporter reporter) {}
    virtual void LogLevelStart(const std::string& level) {}
    virtual void LogLevelFinish(const std::string& level) {}
    virtual void LogException(const std::exception& exception) {}
    virtual void SetCustomData(const std::string& key, const std::string& value) {}
    virtual void Log(const std::string& message) {}
    virtual void LogAdEvent(const std::string& eventName, const AdEventParams& params) {}
    virtual void SetUserId(const std::string& userId) {}
    virtual void SetUserProfile(const std::string& profile) {}
    // The share of players (0 to 100) given to that reporter.
    virtual float GetUserPercentage(CrashReporter reporter) const { return 0; }
    virtual std::vector<std::string> IntegrationCheck(const ZantrySettings& settings) const {
        return {};
    }
};

}  // namespace Zantry::Moxel::CrashReport
