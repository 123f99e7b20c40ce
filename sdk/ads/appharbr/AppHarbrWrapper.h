#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/appharbr/AppHarbrConfig.h"
#include "sdk/ads/appharbr/AppHarbrSettings.h"
#include "sdk/analytics/ads/AdIncidentAnalyticsInfo.h"
#include "vendor/appharbr/AppHarbr.h"

namespace Zantry::Moxel::Ads::Internal {

// Starts the ad-quality SDK for one mediation when the remote record enables it and a key
// is known, and turns the SDK's incident and blocked reports into the ads incident events.
// The variants add which ad units are watched. Main thread.
class AppHarbrWrapper {
public:
    static constexpr const char* TAG = "AppHarbrWrapper";
    static constexpr const char* SETTINGS_RESOURCE_NAME = "AppHarbrSettings";
    static constexpr const char* ADMOB_SETTINGS_RESOURCE_NAME = "AppHarbrAdMobSettings";

    enum class AppHarbrStatus : int32_t {
        NotEnabled = 0,
        NotInitialized = 1,
        Initialized = 2,
        FailedInitialization = 3
    };
    static const char* StatusName(AppHarbrStatus status);

    virtual ~AppHarbrWrapper();
    AppHarbrWrapper(const AppHarbrWrapper&) = delete;
    AppHarbrWrapper& operator=(const AppHarbrWrapper&) = delete;

    // True when the start was requested, false when refused (the status then stays).
    bool Initialize(Vendor::AppHarbr::AdSdk adSdk);
    // Loaded on first use; none when the build has no such asset (no keys then).
    std::shared_ptr<const AppHarbrSettings> Settings();
    AppHarbrStatus Status() const { return _status; }
    const std::optional<AppHarbrConfig>& Config() const { return _config; }

    // The analytics record of one incident report.
    static Moxel::Internal::Analytics::AdIncidentAnalyticsInfo BuildIncidentRecord(
        const Vendor::AppHarbr::AdIncidentInfo& data);

protected:
    AppHarbrWrapper() = default;
    virtual const char* SettingsResourceName() const { return SETTINGS_RESOURCE_NAME; }
    static void WatchAdUnits(const std::string& interstitialAdUnit,
                             const std::string& rewardedVideoAdUnit);

private:
    void OnInitializationComplete(const std::optional<std::string>& error);
    void OnAdIncident(const Vendor::AppHarbr::AdIncidentInfo* data);
    void OnAdBlocked(const Vendor::AppHarbr::AdIncidentInfo* data);
    void OnAdAnalyzed(const Vendor::AppHarbr::AdIncidentInfo* data);

    std::shared_ptr<const AppHarbrSettings> _settings;
    bool _settingsLoaded = false;
    AppHarbrStatus _status = AppHarbrStatus::NotEnabled;
    std::optional<AppHarbrConfig> _config;
    std::string _iosAppKey;
    std::string _androidAppKey;
};

}  // namespace Zantry::Moxel::Ads::Internal
