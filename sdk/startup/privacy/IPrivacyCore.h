#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sys/Task.h"
#include "sdk/startup/privacy/IdfaAuthorizationStatus.h"
#include "sdk/startup/privacy/PrivacyManagerParameters.h"
#include "sdk/startup/settings/PrivacyInfo.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Privacy {

// The privacy core as the SDK reaches it through the service locator. Main thread.
class IPrivacyCore {
public:
    virtual ~IPrivacyCore() = default;

    // Keeps the settings and reads the advertising and vendor ids (off the main thread,
    // each wait bounded); completes on the main thread.
    virtual Engine::Task<void> Instantiate(std::shared_ptr<const ZantrySettings> settings) = 0;
    virtual std::vector<std::string> IntegrationCheck() = 0;
    // Starts the consent gate; the answer comes through parameters.onConsentGiven.
    virtual void Initialize(const PrivacyManagerParameters& parameters) = 0;
    virtual void AddAdsPrivacyPolicyUrls(const std::vector<PrivacyInfo>& privacyInfos) = 0;
    virtual bool HasLimitAdTrackingEnabled() const = 0;
    // The zero id when asked so and ad tracking is off.
    virtual std::string GetAdvertisingId(bool zeroWhenTrackingDisabled) const = 0;
    virtual std::string GetVendorId() const = 0;
    virtual int32_t GetAndroidVendorIdScope() const = 0;
    virtual bool HasAdsConsent() const = 0;
    virtual bool HasAnalyticsConsent() const = 0;
    virtual bool IsGdprApplicable() const = 0;
    // True while no consent record exists.
    virtual bool IsAdsEnforcementEnabled() const = 0;
    virtual bool IsAdjustEnforcementEnabled() const = 0;
    virtual bool IsCcpaApplicable() const = 0;
    virtual bool UserRequestedToBeForgotten() const = 0;
    virtual void OpenPrivacySettings(std::function<void()> onClosed) = 0;
    virtual void ShowPrivacyAuthorization() = 0;
    virtual IdfaAuthorizationStatus GetAuthorizationStatus() const = 0;
    virtual std::string GetCmpName() const = 0;
    virtual std::string GetCmpConfiguration() const = 0;
    virtual void ClearCMPCache() = 0;
    virtual int32_t GetEnvironment() const = 0;
    virtual void CacheEnvironment(int32_t environment) = 0;
};

}  // namespace Zantry::Moxel::Privacy
