#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// The QEL network's entry in the privacy module's list of data-collecting SDKs.
struct ZantryAnalyticsPrivacy {
    static constexpr const char* kName = "Zantry";
    static constexpr const char* kKind = "Analytics";
    // The publisher's privacy-policy address (a deployment setting, through the bindings).
    static std::string PrivacyPolicyUrl();
};

}  // namespace Zantry::Moxel::Internal::Analytics
