/*
 * Separates how a record is built from where its common values come from: QelEvent takes this
 * interface by non-const reference, and a concrete source answers one getter per value. The
 * setters cover the values that a caller pushes in; those with a getter alone have to be found by
 * the source itself. Nothing is stored here, so how values are kept or refreshed is up to the
 * implementation.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// The source of a record's common fields, one per QEL path. A text that is missing is
// none; the default path leaves such a field out of the record.
class QelEventBasicParameters {
public:
    using Text = std::optional<std::string>;

    virtual ~QelEventBasicParameters() = default;

    virtual Text GetPlatform() = 0;
    virtual Text GetAppBundleId() = 0;
    virtual Text GetAppVersion() = 0;
    virtual Text GetScreenResolution() = 0;
    virtual Text GetOSVersion() = 0;
    virtual Text GetManufacturer() = 0;
    virtual Text GetModel() = 0;
    virtual Text GetUserId() = 0;
    virtual Text GetLocale() = 0;
    virtual Text GetConnectivity() = 0;
    // Counts, the scope and the flags are plain values rather than Text, so they cannot say
    // "missing": an implementation must return some number or boolean even before its source is
    // ready.
    virtual int32_t GetAppLaunchCount() = 0;
    virtual int32_t GetGameCount() = 0;
    virtual Text GetDeveloperDeviceId() = 0;
    virtual int32_t GetAndroidDeveloperDeviceIdScope() = 0;
    virtual bool GetAdsConsentGiven() = 0;
    virtual bool GetAnalyticsConsentGiven() = 0;
    virtual Text GetAdvertisingId() = 0;
    virtual bool HasLimitAdTrackingEnabled() = 0;
    virtual Text GetZMVersion() = 0;
    virtual Text GetIdfaAuthorizationStatus() = 0;
    virtual Text GetInstallStore() = 0;
    virtual Text GetFirstAppLaunchDate() = 0;
    virtual Text GetMediation() = 0;
    virtual Text GetSegmentationUuid() = 0;
    virtual Text GetAbTestUuid() = 0;
    virtual Text GetAbTestCohortUuid() = 0;
    virtual Text GetAbTestTreatmentUuid() = 0;
    virtual Text GetAbTestVersionUuid() = 0;
    virtual Text GetGamingId() = 0;
    virtual Text GetAttributionDataName() = 0;
    virtual Text GetAttributionDataUserId() = 0;
    virtual Text GetCurrentLevel() = 0;

    // Setters take Text, so a value can be set to none as well as to a text; each implementation
    // has to accept both.
    virtual void SetAppBundleId(const Text& value) = 0;
    virtual void SetAppVersion(const Text& value) = 0;
    virtual void SetZmVersion(const Text& value) = 0;
    virtual void SetMediation(const Text& value) = 0;
    virtual void SetSegmentationUuid(const Text& value) = 0;
    virtual void SetAbTestUuid(const Text& value) = 0;
    virtual void SetAbTestCohortUuid(const Text& value) = 0;
    virtual void SetAbTestTreatmentUuid(const Text& value) = 0;
    virtual void SetAbTestVersionUuid(const Text& value) = 0;
    virtual void SetGamingId(const Text& value) = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
