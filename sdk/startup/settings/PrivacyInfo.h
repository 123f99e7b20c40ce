#pragma once

#include <string>

namespace Zantry::Moxel::Privacy {

// One outside network's privacy policy, as the ads bridge lists them for the privacy module.
struct PrivacyInfo {
    std::string Name;
    std::string PrivacyPolicyUrl;

    bool operator==(const PrivacyInfo&) const = default;
};

}  // namespace Zantry::Moxel::Privacy
