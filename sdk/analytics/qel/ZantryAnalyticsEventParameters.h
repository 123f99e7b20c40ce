#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/storage/DateTime.h"
#include "sdk/analytics/qel/QelEventBasicParameters.h"

namespace Zantry::Moxel::Internal::Analytics {

// The default path's common fields. Values the setters store are fixed at instantiation
// or refreshed by their owners; everything else is asked of its source at each call,
// except the vendor id (kept once known), the first-launch date (read once) and the attribution
// data (kept once found).
class ZantryAnalyticsEventParameters final : public QelEventBasicParameters {
public:
    // Where the live values come from. The wiring points these at the device facts, the
    // privacy core, the counter store and the hub; an unset source answers none (texts),
    // 0 or false.
    struct Sources {
        std::function<Text()> userId;
        std::function<Text()> locale;
        std::function<Text()> connectivity;
        std::function<int32_t()> appLaunchCount;
        std::function<int32_t()> gameCount;
        std::function<Text()> screenResolution;
        std::function<Text()> osVersion;
        std::function<Text()> manufacturer;
        std::function<Text()> model;
        std::function<Text()> vendorId;
        std::function<int32_t()> vendorIdScope;
        std::function<bool()> adsConsent;
        std::function<bool()> analyticsConsent;
        std::function<Text()> advertisingId;
        std::function<bool()> limitAdTracking;
        std::function<Text()> installStore;
        std::function<std::optional<::Engine::DateTime>()> firstAppLaunchDate;
        std::function<Text()> currentLevel;
        std::function<Text()> gamingId;
        // Name and user id of the attribution data; none while there is none.
        std::function<std::optional<std::pair<Text, Text>>()> attribution;
    };

    // The process-wide sources new parameters read from; they start as StandardSources().
    static Sources& DefaultSources();
    // The counter store, the analytics user id, the hub's gaming id and attribution, the
    // device facts and the privacy core's consent flags and ids (read live, so a consent
    // given later shows in the records that follow).
    static Sources StandardSources();

    ZantryAnalyticsEventParameters();
    explicit ZantryAnalyticsEventParameters(Sources sources);

    Text GetPlatform() override;
    Text GetAppBundleId() override;
    Text GetAppVersion() override;
    Text GetScreenResolution() override;
    Text GetOSVersion() override;
    Text GetManufacturer() override;
    Text GetModel() override;
    Text GetUserId() override;
    Text GetLocale() override;
    Text GetConnectivity() override;
    int32_t GetAppLaunchCount() override;
    int32_t GetGameCount() override;
    Text GetDeveloperDeviceId() override;
    int32_t GetAndroidDeveloperDeviceIdScope() override;
    bool GetAdsConsentGiven() override;
    bool GetAnalyticsConsentGiven() override;
    Text GetAdvertisingId() override;
    bool HasLimitAdTrackingEnabled() override;
    Text GetZMVersion() override;
    Text GetIdfaAuthorizationStatus() override;
    Text GetInstallStore() override;
    Text GetFirstAppLaunchDate() override;
    Text GetMediation() override;
    Text GetSegmentationUuid() override;
    Text GetAbTestUuid() override;
    Text GetAbTestCohortUuid() override;
    Text GetAbTestTreatmentUuid() override;
    Text GetAbTestVersionUuid() override;
    Text GetGamingId() override;
    Text GetAttributionDataName() override;
    Text GetAttributionDataUserId() override;
    Text GetCurrentLevel() override;

    void SetAppBundleId(const Text& value) override;
    void SetAppVersion(const Text& value) override;
    void SetZmVersion(const Text& value) override;
    void SetMediation(const Text& value) override;
    void SetSegmentationUuid(const Text& value) override;
    void SetAbTestUuid(const Text& value) override;
    void SetAbTestCohortUuid(const Text& value) override;
    void SetAbTestTreatmentUuid(const Text& value) override;
    void SetAbTestVersionUuid(const Text& value) override;
    void SetGamingId(const Text& value) override;

private:
    Text Stored(const Text& field);
    void Store(Text& field, const Text& value);
    void LookUpAttribution();

    Sources sources_;
    // The stored values may be refreshed on the main thread while another thread builds.
    std::mutex mutex_;
    Text bundleId_;
    Text appVersion_;
    Text zmVersion_;
    Text mediation_;
    Text segmentationUuid_;
    Text abTestUuid_;
    Text abTestCohortUuid_;
    Text abTestTreatmentUuid_;
    Text abTestVersionUuid_;
    Text gamingId_;
    bool gamingIdSet_ = false;
    std::optional<Text> developerDeviceId_;
    std::optional<Text> firstAppLaunchDate_;
    std::optional<std::pair<Text, Text>> attribution_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
