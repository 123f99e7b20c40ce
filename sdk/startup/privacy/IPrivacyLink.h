#pragma once

#include <string>

#include "sdk/startup/privacy/PrivacySDKType.h"

namespace Zantry::Moxel::Privacy {

// An outside SDK that shows its privacy policy on the privacy screens. The analytics and
// crash-reporting providers register one each with PrivacyUtils::RegisterPrivacyLink.
class IPrivacyLink {
public:
    virtual ~IPrivacyLink() = default;
    virtual std::string GetSdkName() const = 0;
    virtual std::string GetPrivacyPolicyUrl() const = 0;
    virtual PrivacySDKType GetSdkType() const = 0;
};

}  // namespace Zantry::Moxel::Privacy
