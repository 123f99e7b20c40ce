#pragma once

#include <limits>

#include "sdk/startup/crash/ICrashlyticsProvider.h"

namespace Zantry::Moxel::Firebase {

// Firebase Crashlytics as a crash reporter. It takes the share of players the other
// providers leave (a negative share), so with it alone every player uses it.
class FirebaseCrashlyticsProvider final : public CrashReport::ICrashlyticsProvider {
public:
    static constexpr const char* TAG = "FirebaseCrashlyticsProvider";

    void Configure(const ZantrySettings&) override {}
    void Initialize(
        const std::shared_ptr<CrashReport::AnalyticsConsentEvent>& analyticsConsentEvent) override;
    CrashReport::CrashReporter CrashReporterType() const override {
        return CrashReport::CrashReporter::Firebase;
    }
    float UserPercentage() const override { return std::numeric_limits<float>::lowest(); }
    void LogLevelStart(const std::string& level) override;
    void LogLevelFinish(const std::string& level) override;
    void LogException(const std::exception& exception) override;
    void SetCustomData(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    // Crashlytics takes no profile.
    void SetUserProfile(const std::string&) override {}
    void Log(const std::string& message) override;
    void LogAdEvent(const std::string& eventName,
                    const CrashReport::AdEventParams& params) override;
};

}  // namespace Zantry::Moxel::Firebase
