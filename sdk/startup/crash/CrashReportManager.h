#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "sdk/startup/crash/CrashReportCore.h"
#include "sdk/startup/crash/ICrashlyticsProvider.h"

namespace Zantry::Moxel::CrashReport {

// The crash-report module: chooses one reporter among the providers by their shares of
// players, keeps the choice across launches (key V2 of the engine's key-value store) and
// forwards every call to it. Before Initialize, or without a reporter, calls are dropped.
// Main thread.
class CrashReportManager : public CrashReportCore {
public:
    static constexpr const char* TAG = "CrashReportManager";
    static constexpr const char* PLAYER_PREF_CRASH_REPORTER_V1 =
        "PLAYER_PREF_CRASHLYTICSZantry.Moxel.CrashReport.CrashReporter";
    static constexpr const char* PLAYER_PREF_CRASH_REPORTER_V2 =
        "PLAYER_PREF_CRASHLYTICSZantry.Moxel.CrashReport.CrashReporter.v2";

    using ProviderFactory = std::function<std::unique_ptr<ICrashlyticsProvider>()>;
    // Draws a number uniformly between 0 and the given total, both included.
    using Draw = std::function<float(float total)>;

    // The providers of this build: Firebase Crashlytics.
    static std::vector<ProviderFactory> DefaultProviders();

    CrashReportManager();
    // Tests choose the providers and the draw.
    CrashReportManager(std::vector<ProviderFactory> providers, Draw draw);

    void Initialize(const CrashReportManagerParameters& parameters) override;
    CrashReporter GetCrashReporter() const override;
    void ForceCrashReporter(CrashReporter reporter) override;
    void LogLevelStart(const std::string& level) override;
    void LogLevelFinish(const std::string& level) override;
    void LogException(const std::exception& exception) override;
    // An empty key or value is refused with an Info line.
    void SetCustomData(const std::string& key, const std::string& value) override;
    void Log(const std::string& message) override;
    void LogAdEvent(const std::string& eventName, const AdEventParams& params) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProfile(const std::string& profile) override;
    float GetUserPercentage(CrashReporter reporter) const override;

private:
    std::unique_ptr<ICrashlyticsProvider> SelectCrashReporter();

    std::vector<ProviderFactory> providerFactories_;
    Draw draw_;
    std::shared_ptr<const ZantrySettings> zantrySettings_;
    std::unique_ptr<ICrashlyticsProvider> crashReporter_;
    std::map<CrashReporter, float> crashReporterPercentages_;
};

}  // namespace Zantry::Moxel::CrashReport
