#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/startup/privacy/IPrivacyLink.h"

namespace Zantry::Moxel::Internal::Analytics {

// The QEL network's entry in the privacy module's list of data-collecting SDKs. Its address
// is the publisher's privacy policy, which a deployment sets in the analytics settings: empty,
// the entry is left out of the lists.
class ZantryAnalyticsPrivacy final : public Privacy::IPrivacyLink {
public:
    static constexpr const char* kName = "Zantry";

    explicit ZantryAnalyticsPrivacy(std::shared_ptr<const AnalyticsSettings> settings);

    std::string GetSdkName() const override { return kName; }
    std::string GetPrivacyPolicyUrl() const override;
    Privacy::PrivacySDKType GetSdkType() const override {
        return Privacy::PrivacySDKType::Analytics;
    }

    // Registers the entry with the privacy module; it reads the loaded analytics settings when
    // the lists are first used.
    static void Register();

private:
    std::shared_ptr<const AnalyticsSettings> settings_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
