/*
 * Holds the consent and identifier state and answers simple questions from it without a request or
 * a wait. Derived classes write the protected members as they learn more. Until then the answers
 * are the defaults below: no consent, no tracking, GDPR applicable.
 */
#pragma once

#include <optional>

#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/privacy/IdfaHelperAndroid.h"

namespace Zantry::Moxel::Privacy {

// The privacy state every implementation shares and the answers read straight from it.
class PrivacyCore : public IPrivacyCore {
public:
    std::vector<std::string> IntegrationCheck() override { return {}; }
    bool HasLimitAdTrackingEnabled() const override { return !adTrackingEnabled_; }
    std::string GetVendorId() const override { return vendorId_; }
    int32_t GetAndroidVendorIdScope() const override { return vendorIdScope_; }
    bool HasAdsConsent() const override { return adsConsent_; }
    bool HasAnalyticsConsent() const override { return analyticsConsent_; }
    bool IsGdprApplicable() const override { return gdprApplicable_; }
    // Before the first record enforcement counts as on, so nobody reads the missing answer as
    // permission to skip it.
    bool IsAdsEnforcementEnabled() const override {
        return consent_ ? consent_->IsAdsEnforcement : true;
    }
    bool IsAdjustEnforcementEnabled() const override {
        return consent_ ? consent_->IsAdjustEnforcement : true;
    }
    bool IsCcpaApplicable() const override { return ccpaApplicable_; }
    IdfaAuthorizationStatus GetAuthorizationStatus() const override { return authorizationStatus_; }

protected:
    std::string advertisingId_ = IdfaHelperAndroid::kZeroId;
    bool adTrackingEnabled_ = false;
    bool adsConsent_ = false;
    bool analyticsConsent_ = false;
    // Applicable until the service says otherwise.
    bool gdprApplicable_ = true;
    bool ccpaApplicable_ = false;
    std::optional<GdprConsent> consent_;
    std::string vendorId_;
    // The value while no scope is known; 0 would be a real scope and is sent in reports.
    int32_t vendorIdScope_ = -1;
    IdfaAuthorizationStatus authorizationStatus_ = IdfaAuthorizationStatus::NotDetermined;
};

}  // namespace Zantry::Moxel::Privacy
